/*
 * Converts between canvas points and the 3-D space: ray_direction goes outwards for taps and
 * project comes back for markers. Both use the same rotation and focal length, so a tap on a
 * marker meets the spot drawn there.
 */
#include "opening_walk/view/ViewCamera.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"

namespace {

constexpr float canvas_half_height = 960;

engine::Vec3 cross(engine::Vec3 a, engine::Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float length(engine::Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

engine::Vec3 rotate(const engine::Quaternion& q, engine::Vec3 v) {
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // An all-zero quaternion has no direction to normalise, so the vector is returned unturned
    // instead of dividing by zero.
    if (n == 0) return v;
    engine::Vec3 u{q.x / n, q.y / n, q.z / n};
    float w = q.w / n;
    engine::Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

// Flipping the vector part is enough for any length, because rotate normalises.
engine::Quaternion inverse(const engine::Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }

int ViewCamera::pixel_height() const { return static_cast<int>(engine::Engine::current().screen_size().y); }

float ViewCamera::aspect() const {
    engine::Vec2 size = engine::Engine::current().screen_size();
    return size.y > 0 ? size.x / size.y : 1.0f;
}

float ViewCamera::focal_length() const {
    // Dividing by 360 halves the angle and turns it into radians at once: 60 degrees gives 960 /
    // tan 30, about 1663 canvas units.
    return canvas_half_height / std::tan(field_of_view * std::numbers::pi_v<float> / 360.0f);
}

engine::Vec3 ViewCamera::ray_direction(engine::Vec2 canvas_point) const {
    engine::Vec3 local{canvas_point.x, canvas_point.y, focal_length()};
    engine::Vec3 world = rotate(rotation, local);
    return world * (1.0f / length(world));
}

std::optional<ViewCamera::Projection> ViewCamera::project(engine::Vec3 world_point) const {
    engine::Vec3 local = rotate(inverse(rotation), world_point - game_object().position());
    // This also keeps the division below away from zero and negative depths.
    if (local.z < near_clip_plane) return std::nullopt;
    float scale = focal_length() / local.z;
    return Projection{{local.x * scale, local.y * scale}, scale};
}
