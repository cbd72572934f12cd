#pragma once
// A collider's outline placed in the world: a circle or a turned box. Boxes
// keep their own unit axes so that rotated objects collide as drawn.
#include <optional>

#include "engine/core/Math.h"

namespace engine {

struct Shape2D {
    enum class Kind { circle, box };
    Kind kind = Kind::box;
    Vec2 center{};
    Vec2 axis_x{1, 0};  // box: its unit axes in the world
    Vec2 axis_y{0, 1};
    Vec2 half_size{};  // box: half its width and height along those axes
    float radius = 0;  // circle

    static Shape2D circle(Vec2 center, float radius);
    // axis_x need not be unit length; axis_y is a quarter turn from it.
    static Shape2D box(Vec2 center, Vec2 axis_x, Vec2 half_size);

    // The axis-aligned rectangle around the shape.
    Vec2 bounds_min() const;
    Vec2 bounds_max() const;
    // Half that rectangle's size, which moving the shape does not change.
    Vec2 extent() const;
    bool contains(Vec2 point) const;
};

struct RayEntry {
    float distance = 0;  // 0 when the ray starts inside the shape
    Vec2 normal{};       // the outline's outward normal where the ray enters
};

// Where a ray from origin along unit_direction first enters the shape, no
// further than max_distance.
std::optional<RayEntry> ray_entry(const Shape2D& shape, Vec2 origin, Vec2 unit_direction, float max_distance);

}  // namespace engine
