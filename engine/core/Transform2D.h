#pragma once
// A 2-D affine transform: the world placement of one object, composed from
// its parents' position, z rotation and scale.
#include "engine/core/Math.h"

namespace engine {

struct Transform2D {
    // | a c tx |
    // | b d ty |
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform2D from(Vec2 position, float rotation_degrees, Vec2 scale);
    Transform2D then(const Transform2D& child) const;  // this * child
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The inverse; a degenerate (zero-scale) transform inverts to the identity
    // so that nothing divides by zero.
    Transform2D inverse() const;
    float rotation_degrees() const;
    Vec2 scale() const;
};

}  // namespace engine
