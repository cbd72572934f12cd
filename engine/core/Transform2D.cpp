/*
 * Affine matrices are built from a placement, chained from parent to child, inverted, and read
 * back as an angle and a scale.
 */
#include "engine/core/Transform2D.h"

#include <numbers>

namespace engine {

Transform2D Transform2D::from(Vec2 position, float rotation_degrees, Vec2 scale) {
    // Most objects are not turned: they skip the sine and cosine, which give exactly 1 and 0 there.
    float cs = 1, sn = 0;
    if (rotation_degrees != 0) {
        const float radians = rotation_degrees * std::numbers::pi_v<float> / 180.0f;
        cs = std::cos(radians);
        sn = std::sin(radians);
    }
    // Scale acts first, then the turn, then the move: 90 degrees with scale (2, 1) gives about a =
    // 0, b = 2, c = -1, d = 0.
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

// A point goes through o first and through this transform second, so the parent stands on the
// left.
Transform2D Transform2D::then(const Transform2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Transform2D Transform2D::inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

float Transform2D::rotation_degrees() const { return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>; }

Vec2 Transform2D::scale() const {
    // sx is never negative, so a mirror shows up in sy: scale (-2, 3) without a turn reads back as
    // (2, -3) with a half turn.
    float sx = std::sqrt(a * a + b * b);
    float det = a * d - b * c;
    float sy = sx > 0 ? det / sx : std::sqrt(c * c + d * d);
    return {sx, sy};
}

}  // namespace engine
