#include "engine/three_d/Mesh3D.h"

namespace engine {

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
