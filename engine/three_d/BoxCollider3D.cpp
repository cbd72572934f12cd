/*
 * Computes a box collider's world-aligned bounds from its object's placement, by moving all eight
 * corners and keeping the extremes.
 */
#include "engine/three_d/BoxCollider3D.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/three_d/Physics3D.h"
#include "engine/three_d/Transform3D.h"

namespace engine {

void BoxCollider3D::awake() { physics_3d(); }

Bounds3D BoxCollider3D::world_bounds() const {
    const Matrix4 m = world_matrix(game_object());
    const Vec3 half = size * 0.5f;
    // Starts inside out, so the first corner replaces both ends.
    Bounds3D b{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the number picks a side: corner 5 is +x, -y, +z.
        const Vec3 local{center.x + (corner & 1 ? half.x : -half.x),
                         center.y + (corner & 2 ? half.y : -half.y),
                         center.z + (corner & 4 ? half.z : -half.z)};
        const Vec3 p = m.apply_point(local);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
    }
    return b;
}

}  // namespace engine
