/*
 * Maps world points to canvas positions: view_matrix() brings a point into camera space, and
 * project() scales it by the view's size and places it in the viewport.
 */
#include "engine/three_d/Camera3D.h"

#include <cmath>
#include <numbers>

#include "engine/object/GameObject.h"
#include "engine/three_d/Transform3D.h"

namespace engine {

float Camera3D::aspect() const {
    const float h = viewport_max.y - viewport_min.y;
    return h > 0 ? (viewport_max.x - viewport_min.x) / h : 1;
}

float Camera3D::world_height() const {
    if (orthographic()) return 2 * orthographic_size;
    // Dividing by 360 takes half the angle in radians: 60 degrees gives 2 x tan(30), about 1.155.
    return 2 * static_cast<float>(std::tan(field_of_view * std::numbers::pi / 360.0));
}

Matrix4 Camera3D::view_matrix() const { return world_matrix(game_object()).inverse_placement(); }

std::optional<Camera3D::Projected> Camera3D::project(Vec3 world) const {
    const Vec3 v = view_matrix().apply_point(world);
    if (v.z < near_clip || v.z > far_clip) return std::nullopt;
    // A perspective view widens in step with depth.
    const float half_height = orthographic() ? orthographic_size : v.z * world_height() / 2;
    if (half_height <= 0) return std::nullopt;
    const Vec2 ndc{v.x / (half_height * aspect()), v.y / half_height};  // -1..1 across the view
    const Vec2 middle{(viewport_min.x + viewport_max.x) / 2, (viewport_min.y + viewport_max.y) / 2};
    const Vec2 half{(viewport_max.x - viewport_min.x) / 2, (viewport_max.y - viewport_min.y) / 2};
    // With the default viewport, ndc.x of 0.5 lands at canvas x 270.
    return Projected{{middle.x + ndc.x * half.x, middle.y + ndc.y * half.y}, v.z};
}

}  // namespace engine
