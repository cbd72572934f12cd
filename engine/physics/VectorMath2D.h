#pragma once
// The few vector operations the physics needs beyond engine/core/Math.h.
#include <cmath>

#include "engine/core/Math.h"

namespace engine::vec2 {

inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// The vector turned a quarter counter-clockwise.
inline Vec2 perpendicular(Vec2 v) { return {-v.y, v.x}; }
// The unit vector along v; fallback when v has no length.
inline Vec2 normalized(Vec2 v, Vec2 fallback) {
    const float length = v.length();
    return length > 0 ? v * (1 / length) : fallback;
}

}  // namespace engine::vec2
