#pragma once
// How two shapes touch: the direction that separates them and how far they
// overlap along it.
#include "engine/core/Math.h"
#include "engine/physics/Shape2D.h"

namespace engine {

struct ShapeContact {
    Vec2 normal{0, 1};  // unit, pointing from the first shape towards the second
    float depth = 0;    // overlap along the normal; negative: the gap between them
};

ShapeContact contact_between(const Shape2D& a, const Shape2D& b);

}  // namespace engine
