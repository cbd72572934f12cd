/*
 * Builds circle and box outlines and answers bounds, point and ray queries on them. The factories
 * make sizes non-negative and box axes perpendicular unit vectors, which the projections in the
 * queries rely on. ray_entry settles a start inside the shape and a zero direction before it hands
 * over to the circle or box routine.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/VectorMath2D.h"

namespace engine {

using vec2::dot;

Shape2D Shape2D::circle(Vec2 center, float radius) {
    Shape2D s;
    s.kind = Kind::circle;
    s.center = center;
    s.radius = std::abs(radius);
    return s;
}

Shape2D Shape2D::box(Vec2 center, Vec2 axis_x, Vec2 half_size) {
    Shape2D s;
    s.kind = Kind::box;
    s.center = center;
    s.axis_x = vec2::normalized(axis_x, {1, 0});
    s.axis_y = vec2::perpendicular(s.axis_x);
    s.half_size = {std::abs(half_size.x), std::abs(half_size.y)};
    return s;
}

Vec2 Shape2D::bounds_min() const { return center - (bounds_max() - center); }

Vec2 Shape2D::bounds_max() const { return center + extent(); }

Vec2 Shape2D::extent() const {
    if (kind == Kind::circle) return {radius, radius};
    // Each half size adds its share along the world axis: half sizes {2, 1} turned by 90 degrees
    // give {1, 2}.
    return {half_size.x * std::abs(axis_x.x) + half_size.y * std::abs(axis_y.x),
            half_size.x * std::abs(axis_x.y) + half_size.y * std::abs(axis_y.y)};
}

bool Shape2D::contains(Vec2 point) const {
    const Vec2 d = point - center;
    if (kind == Kind::circle) return dot(d, d) <= radius * radius;
    return std::abs(dot(d, axis_x)) <= half_size.x && std::abs(dot(d, axis_y)) <= half_size.y;
}

namespace {

std::optional<RayEntry> ray_entry_circle(const Shape2D& c, Vec2 origin, Vec2 dir, float max_distance) {
    const Vec2 m = origin - c.center;
    const float b = dot(m, dir);
    const float gap = dot(m, m) - c.radius * c.radius;
    const float discriminant = b * b - gap;
    if (discriminant < 0) return std::nullopt;
    // The smaller root is the entry. From {-5, 0} along {1, 0} towards a unit circle at the
    // origin, b is -5, gap 24 and the discriminant 1, so t is 4.
    const float t = -b - std::sqrt(discriminant);
    if (t < 0 || t > max_distance) return std::nullopt;
    return RayEntry{t, vec2::normalized(origin + dir * t - c.center, dir * -1)};
}

std::optional<RayEntry> ray_entry_box(const Shape2D& box, Vec2 origin, Vec2 dir, float max_distance) {
    const Vec2 m = origin - box.center;
    const Vec2 axes[2] = {box.axis_x, box.axis_y};
    const float halves[2] = {box.half_size.x, box.half_size.y};
    // The ray is in the box only while it is between both pairs of faces, so enter keeps the
    // latest near crossing and leave the earliest far one.
    float enter = 0, leave = max_distance;
    Vec2 normal{};
    for (int i = 0; i < 2; ++i) {
        const float from = dot(m, axes[i]);
        const float along = dot(dir, axes[i]);
        // A ray parallel to these faces never crosses them: it misses if it starts outside them,
        // and otherwise the other axis decides.
        if (std::abs(along) < 1e-12f) {
            if (std::abs(from) > halves[i]) return std::nullopt;
            continue;
        }
        // The slab between the two faces across this axis.
        const float side = along > 0 ? -1.0f : 1.0f;
        const float near_t = (side * halves[i] - from) / along;
        const float far_t = (-side * halves[i] - from) / along;
        if (near_t > enter) {
            enter = near_t;
            normal = axes[i] * side;
        }
        leave = std::min(leave, far_t);
        if (enter > leave) return std::nullopt;
    }
    return RayEntry{enter, normal};
}

}  // namespace

std::optional<RayEntry> ray_entry(const Shape2D& shape, Vec2 origin, Vec2 unit_direction,
                                  float max_distance) {
    // Has to come first: from inside, the circle routine would report no hit and the box routine a
    // zero normal.
    if (shape.contains(origin)) return RayEntry{0, unit_direction * -1};
    if (unit_direction == Vec2{}) return std::nullopt;
    return shape.kind == Shape2D::Kind::circle ? ray_entry_circle(shape, origin, unit_direction, max_distance)
                                               : ray_entry_box(shape, origin, unit_direction, max_distance);
}

}  // namespace engine
