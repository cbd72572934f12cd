#pragma once
// A mesh as the game builds it: points, one colour and one texture point per
// vertex, and triangles as three vertex indices each. Colours and texture
// points may be left empty (white; the sprite's corner).
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Mesh3D {
    std::vector<Vec3> vertices;
    std::vector<Color> colors;  // empty, or one per vertex
    std::vector<Vec2> uvs;      // empty, or one per vertex; 0-1 over the sprite
    std::vector<int> triangles;

    // A flat quad of `size` around the origin facing -z (towards a camera that looks along +z), the
    // whole sprite on it, in one colour.
    static Mesh3D quad(Vec2 size, Color color = {});

    void clear() { *this = {}; }
    // Every triangle names three existing vertices and the per-vertex lists
    // are empty or complete.
    bool valid() const;
};

}  // namespace engine
