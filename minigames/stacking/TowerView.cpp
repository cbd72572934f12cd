#include "minigames/stacking/TowerView.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/three_d/Camera3D.h"
#include "engine/three_d/MeshRenderer3D.h"
#include "engine/three_d/Transform3D.h"
#include "engine/ui/Image.h"
#include "minigames/stacking/BlockScript.h"
#include "minigames/stacking/ColorController.h"
#include "minigames/stacking/ObjectPooler.h"

namespace {

using engine::Vec3;

// The unit box's corners in the texture points' order (MeshUVAdjuster.h), and its six faces.
const std::array<Vec3, 24> corners = {{
    {-0.5f, -0.5f, 0.5f},  {0.5f, -0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f},   {0.5f, 0.5f, 0.5f},     // front
    {-0.5f, 0.5f, -0.5f},  {0.5f, 0.5f, -0.5f},  {-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f},   // top, back
    {-0.5f, 0.5f, 0.5f},   {0.5f, 0.5f, 0.5f},   {-0.5f, 0.5f, -0.5f},  {0.5f, 0.5f, -0.5f},    // top, back
    {-0.5f, -0.5f, -0.5f}, {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f},   {0.5f, -0.5f, -0.5f},   // bottom
    {-0.5f, -0.5f, 0.5f},  {-0.5f, 0.5f, 0.5f},  {-0.5f, 0.5f, -0.5f},  {-0.5f, -0.5f, -0.5f},  // left
    {0.5f, -0.5f, -0.5f},  {0.5f, 0.5f, -0.5f},  {0.5f, 0.5f, 0.5f},    {0.5f, -0.5f, 0.5f},    // right
}};

struct Face {
    std::array<int, 4> corner;  // around the face
    float light;
};
const std::array<Face, 6> faces = {{
    {{0, 1, 3, 2}, 0.78f},
    {{4, 5, 9, 8}, 1.0f},
    {{6, 7, 11, 10}, 0.7f},
    {{12, 13, 14, 15}, 0.6f},
    {{16, 17, 18, 19}, 0.84f},
    {{20, 21, 22, 23}, 0.74f},
}};

}  // namespace

void TowerView::add_block(const engine::GameObject& block) {
    const BlockScript* look = block.get_component<BlockScript>();
    if (look == nullptr) return;
    engine::Mesh3D& mesh = tower->mesh;
    const engine::Matrix4 to_world = engine::world_matrix(block);
    for (const Face& face : faces) {
        const int first = static_cast<int>(mesh.vertices.size());
        for (int k : face.corner) {
            mesh.vertices.push_back(to_world.apply_point(corners[k]));
            const engine::Color c = look->color;
            mesh.colors.push_back({c.r * face.light, c.g * face.light, c.b * face.light, c.a});
            mesh.uvs.push_back(look->uvs[k]);
        }
        for (int k : {0, 1, 2, 0, 2, 3}) mesh.triangles.push_back(first + k);
    }
}

void TowerView::late_update() {
    // Whole blocks in drawing order: the lower first, and at one height the farther first. A block's
    // big top face would sort behind a smaller one beside it by its middle alone, so the sliding block
    // above the tower would go behind the tower's top.
    std::vector<const engine::GameObject*> shown(fixed.begin(), fixed.end());
    for (const auto& pool : pools->pooledItemsList)
        for (const engine::GameObject* copy : pool)
            if (copy->active_in_hierarchy()) shown.push_back(copy);
    struct Placed {
        const engine::GameObject* block;
        float height, depth;
    };
    std::vector<Placed> order;
    for (const engine::GameObject* block : shown) {
        const Vec3 middle = engine::world_matrix(*block).apply_point({0, 0, 0});
        const auto seen = tower->camera ? tower->camera->project(middle) : std::nullopt;
        order.push_back({block, middle.y, seen ? seen->depth : 0});
    }
    std::stable_sort(order.begin(), order.end(), [](const Placed& a, const Placed& b) {
        return a.height != b.height ? a.height < b.height : a.depth > b.depth;
    });
    tower->mesh.clear();
    for (const Placed& placed : order) add_block(*placed.block);

    const engine::Color top = colours->bgTopColor, bottom = colours->bgBottomColor;
    for (size_t k = 0; k < sky.size(); ++k) {
        const float t = sky.size() > 1 ? static_cast<float>(k) / static_cast<float>(sky.size() - 1) : 0;
        sky[k]->color = {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                         top.b + (bottom.b - top.b) * t, 1};
    }
}
