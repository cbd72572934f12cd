/*
 * Builds a flat quad and checks that a mesh's lists agree with one another.
 */
#include "engine/three_d/Mesh3D.h"

namespace engine {

Mesh3D Mesh3D::quad(Vec2 size, Color color) {
    const float x = size.x / 2, y = size.y / 2;
    Mesh3D m;
    m.vertices = {{-x, y, 0}, {x, y, 0}, {-x, -y, 0}, {x, -y, 0}};
    m.colors.assign(4, color);
    // Texture y runs down, so the top vertices get 0.
    m.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // Both triangles run counter-clockwise seen from -z, sharing the diagonal 1-2.
    m.triangles = {0, 2, 1, 1, 2, 3};
    return m;
}

bool Mesh3D::valid() const {
    const size_t n = vertices.size();
    if (!colors.empty() && colors.size() != n) return false;
    if (!uvs.empty() && uvs.size() != n) return false;
    if (triangles.size() % 3 != 0) return false;
    for (int index : triangles) {
        if (index < 0 || static_cast<size_t>(index) >= n) return false;
    }
    return true;
}

}  // namespace engine
