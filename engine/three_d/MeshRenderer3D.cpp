/*
 * Turns a 3-D mesh into one list of flat, clipped triangles for the canvas. Drawing runs in
 * stages: vertices go through the object's world matrix and the camera, triangles with a missing
 * corner or the wrong facing drop out, the rest are ordered by depth, and each is cut to the
 * viewport. The survivors go into a single draw command with their bounding rectangle. Every stage
 * refers to corners by the mesh's own indices, so the projected points must stay in step with the
 * mesh's vertices.
 */
#include "engine/three_d/MeshRenderer3D.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/three_d/Camera3D.h"
#include "engine/three_d/Transform3D.h"

namespace engine {

namespace {

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

TriangleVertex mix(const TriangleVertex& a, const TriangleVertex& b, float t) {
    auto lerp2 = [t](Vec2 p, Vec2 q) { return p + (q - p) * t; };
    const Color& x = a.color;
    const Color& y = b.color;
    return {lerp2(a.position, b.position),
            {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t},
            lerp2(a.uv, b.uv)};
}

// The part of a polygon on the inner side of one edge of the rectangle (axis 0: x, 1: y; keep the side
// at or above `limit` when `above`, else at or below).
std::vector<TriangleVertex> clip_edge(const std::vector<TriangleVertex>& polygon, int axis, float limit,
                                      bool above) {
    std::vector<TriangleVertex> out;
    auto value = [axis](const TriangleVertex& v) { return axis == 0 ? v.position.x : v.position.y; };
    auto inside = [&](const TriangleVertex& v) { return above ? value(v) >= limit : value(v) <= limit; };
    for (size_t k = 0; k < polygon.size(); ++k) {
        const TriangleVertex& a = polygon[k];
        const TriangleVertex& b = polygon[(k + 1) % polygon.size()];
        if (inside(a)) out.push_back(a);
        // An edge that crosses the limit adds the crossing point. One end is inside and the other
        // is not, so the two values differ and the division can't be by zero. With limit 0, a at
        // -2 and b at 6, the share is 2 / 8 = 0.25 of the way from a to b.
        if (inside(a) != inside(b)) out.push_back(mix(a, b, (limit - value(a)) / (value(b) - value(a))));
    }
    return out;
}

// A triangle cut to the rectangle, as a fan of triangles appended to `out`: what lies outside the view
// is never handed to the renderer, however large the mesh reaches off screen.
void add_clipped(std::vector<TriangleVertex> polygon, Vec2 min, Vec2 max, std::vector<TriangleVertex>& out) {
    // Each cut works on the result of the one before, so a triangle may gain corners on the way. A
    // polygon wholly outside one edge comes back empty and stays empty through the remaining cuts.
    polygon = clip_edge(polygon, 0, min.x, true);
    polygon = clip_edge(polygon, 0, max.x, false);
    polygon = clip_edge(polygon, 1, min.y, true);
    polygon = clip_edge(polygon, 1, max.y, false);
    // A fan from corner 0 works because cutting a triangle by straight edges leaves it convex.
    // Five corners give three triangles; fewer than three give none.
    for (size_t k = 2; k < polygon.size(); ++k)
        out.insert(out.end(), {polygon[0], polygon[k - 1], polygon[k]});
}

}  // namespace

MeshRenderer3D& add_sprite_quad(GameObject& object, Camera3D& camera, Sprite sprite, float size) {
    auto& renderer = object.add_component<MeshRenderer3D>();
    renderer.mesh = Mesh3D::quad({size, size});
    renderer.sprite = std::move(sprite);
    // Only the address is kept, so the camera must outlive the renderer or be cleared from it
    // first.
    renderer.camera = &camera;
    return renderer;
}

void MeshRenderer3D::draw(DrawList& list) const {
    if (!camera || !mesh.valid() || mesh.triangles.empty()) return;
    const Matrix4 to_world = world_matrix(game_object());
    std::vector<std::optional<Camera3D::Projected>> projected;
    projected.reserve(mesh.vertices.size());
    // One entry per vertex, empty where the camera gives no projection, so that mesh indices also
    // address this list.
    for (Vec3 v : mesh.vertices) projected.push_back(camera->project(to_world.apply_point(v)));

    struct Face {
        int first;  // index into mesh.triangles
        float depth;
    };
    std::vector<Face> faces;
    // The bound leaves out a last group of fewer than three indices.
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const auto& a = projected[mesh.triangles[t]];
        const auto& b = projected[mesh.triangles[t + 1]];
        const auto& c = projected[mesh.triangles[t + 2]];
        if (!a || !b || !c) continue;  // a corner behind the camera: the whole triangle goes
        if (cull_back_faces) {
            const Vec2 ab = b->canvas - a->canvas, ac = c->canvas - a->canvas;
            // The sign of the cross product tells which way the corners turn: ab (1, 0) with ac
            // (0, -1) gives -1 and is dropped. A triangle of zero area gives 0 and stays.
            if (ab.x * ac.y - ab.y * ac.x < 0) continue;
        }
        // The sort key is the mean of the corner depths: 2, 3 and 7 give 4.
        faces.push_back({static_cast<int>(t), (a->depth + b->depth + c->depth) / 3});
    }
    if (faces.empty()) return;
    // The sort is stable, so triangles of equal depth keep the mesh's order and don't swap from
    // frame to frame.
    if (!keep_mesh_order)
        std::stable_sort(faces.begin(), faces.end(),
                         [](const Face& x, const Face& y) { return x.depth > y.depth; });

    DrawCommand c;
    c.kind = DrawCommand::Kind::triangles;
    c.color = color.clamped();
    c.clip = list.current_clip;
    c.source = this;
    c.sprite = sprite;
    for (const Face& f : faces) {
        std::vector<TriangleVertex> corners;
        for (int k = 0; k < 3; ++k) {
            const int index = mesh.triangles[f.first + k];
            TriangleVertex v;
            v.position = projected[index]->canvas;
            // The graphic's colour is multiplied in here for each vertex; a mesh without colours
            // takes it as it is.
            v.color = mesh.colors.empty() ? c.color : multiply(mesh.colors[index].clamped(), c.color);
            if (!mesh.uvs.empty()) v.uv = mesh.uvs[index];
            corners.push_back(v);
        }
        add_clipped(std::move(corners), camera->viewport_min, camera->viewport_max, c.triangles);
    }
    if (c.triangles.empty()) return;
    // The bounds start inside out so that the first vertex replaces both. The check above ensures
    // there is at least one.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const TriangleVertex& v : c.triangles) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    c.rect_min = lo;
    c.rect_max = hi;
    list.add(std::move(c));
}

}  // namespace engine
