#include "engine/three_d/MeshRenderer3D.h"

#include <algorithm>
#include <optional>

#include "engine/object/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/three_d/Camera3D.h"
#include "engine/three_d/Transform3D.h"

namespace engine {

namespace {

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct Corner {
    Vec2 canvas;
    float depth;
};

}  // namespace

void MeshRenderer3D::draw(DrawList& list) const {
    if (!camera || !mesh.valid() || mesh.triangles.empty()) return;
    const Matrix4 to_world = world_matrix(game_object());
    std::vector<std::optional<Camera3D::Projected>> projected;
    projected.reserve(mesh.vertices.size());
    for (Vec3 v : mesh.vertices) projected.push_back(camera->project(to_world.apply_point(v)));

    struct Face {
        int first;  // index into mesh.triangles
        float depth;
    };
    std::vector<Face> faces;
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const auto& a = projected[mesh.triangles[t]];
        const auto& b = projected[mesh.triangles[t + 1]];
        const auto& c = projected[mesh.triangles[t + 2]];
        if (!a || !b || !c) continue;  // a corner behind the camera: the whole triangle goes
        if (cull_back_faces) {
            const Vec2 ab = b->canvas - a->canvas, ac = c->canvas - a->canvas;
            if (ab.x * ac.y - ab.y * ac.x < 0) continue;
        }
        faces.push_back({static_cast<int>(t), (a->depth + b->depth + c->depth) / 3});
    }
    if (faces.empty()) return;
    std::stable_sort(faces.begin(), faces.end(),
                     [](const Face& x, const Face& y) { return x.depth > y.depth; });

    DrawCommand c;
    c.kind = DrawCommand::Kind::triangles;
    c.color = color.clamped();
    c.clip = list.current_clip;
    c.source = this;
    c.sprite = sprite;
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Face& f : faces) {
        for (int k = 0; k < 3; ++k) {
            const int index = mesh.triangles[f.first + k];
            TriangleVertex v;
            v.position = projected[index]->canvas;
            v.color = mesh.colors.empty() ? c.color : multiply(mesh.colors[index].clamped(), c.color);
            if (!mesh.uvs.empty()) v.uv = mesh.uvs[index];
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
            c.triangles.push_back(v);
        }
    }
    c.rect_min = lo;
    c.rect_max = hi;
    list.add(std::move(c));
}

}  // namespace engine
