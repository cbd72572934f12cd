/*
 * Chooses a routine by the kinds of the two shapes and returns the normal from a towards b with
 * the overlap along it. The box and circle pair is worked out once, box first, and flipped for the
 * other order.
 */
#include "engine/physics/ShapeContact.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/VectorMath2D.h"

namespace engine {

using vec2::dot;

namespace {

ShapeContact circle_circle(const Shape2D& a, const Shape2D& b) {
    const Vec2 d = b.center - a.center;
    const float distance = d.length();
    // Circles with one centre have no direction between them and get {0, 1}. Radii 2 and 1 at
    // distance 2.5 overlap by 0.5; at distance 4 the depth is -1.
    return {vec2::normalized(d, {0, 1}), a.radius + b.radius - distance};
}

// Normal from the box towards the circle.
ShapeContact box_circle(const Shape2D& box, const Shape2D& circle) {
    const Vec2 d = circle.center - box.center;
    const Vec2 local{dot(d, box.axis_x), dot(d, box.axis_y)};
    const Vec2 closest{std::clamp(local.x, -box.half_size.x, box.half_size.x),
                       std::clamp(local.y, -box.half_size.y, box.half_size.y)};
    // Clamping changes the centre only when it is outside the box, so here out has a length to
    // divide by.
    if (closest != local) {
        const Vec2 out = local - closest;
        const float distance = out.length();
        const Vec2 normal = box.axis_x * (out.x / distance) + box.axis_y * (out.y / distance);
        return {normal, circle.radius - distance};
    }
    // The centre lies inside the box: leave through the nearest face.
    const float to_x = box.half_size.x - std::abs(local.x);
    const float to_y = box.half_size.y - std::abs(local.y);
    // The depth is the way to the face plus the whole radius: half width 2, local x 1.5 and radius
    // 1 give 0.5 + 1 = 1.5. A tie goes to the y axis.
    if (to_x < to_y) return {box.axis_x * (local.x < 0 ? -1.0f : 1.0f), circle.radius + to_x};
    return {box.axis_y * (local.y < 0 ? -1.0f : 1.0f), circle.radius + to_y};
}

// Separating axes: the shallowest overlap over the four face normals.
ShapeContact box_box(const Shape2D& a, const Shape2D& b) {
    const Vec2 d = b.center - a.center;
    ShapeContact best{{0, 1}, std::numeric_limits<float>::max()};
    for (Vec2 axis : {a.axis_x, a.axis_y, b.axis_x, b.axis_y}) {
        const float reach_a =
            a.half_size.x * std::abs(dot(a.axis_x, axis)) + a.half_size.y * std::abs(dot(a.axis_y, axis));
        const float reach_b =
            b.half_size.x * std::abs(dot(b.axis_x, axis)) + b.half_size.y * std::abs(dot(b.axis_y, axis));
        const float apart = dot(d, axis);
        const float overlap = reach_a + reach_b - std::abs(apart);
        // On a tie the earlier axis stays, so a's axes win over b's. The axis is turned round when
        // b lies on its negative side, which keeps the normal pointing towards b.
        if (overlap < best.depth) best = {apart < 0 ? axis * -1 : axis, overlap};
    }
    return best;
}

ShapeContact flipped(ShapeContact c) { return {c.normal * -1, c.depth}; }

}  // namespace

ShapeContact contact_between(const Shape2D& a, const Shape2D& b) {
    using Kind = Shape2D::Kind;
    if (a.kind == Kind::circle && b.kind == Kind::circle) return circle_circle(a, b);
    if (a.kind == Kind::box && b.kind == Kind::circle) return box_circle(a, b);
    if (a.kind == Kind::circle && b.kind == Kind::box) return flipped(box_circle(b, a));
    return box_box(a, b);
}

}  // namespace engine
