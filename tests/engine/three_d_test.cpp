// The small 3-D layer: placements, both cameras' projections, meshes drawn as
// projected triangles, and box contacts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/three_d/BoxCollider3D.h"
#include "engine/three_d/Camera3D.h"
#include "engine/three_d/ContactHandler3D.h"
#include "engine/three_d/MeshRenderer3D.h"
#include "engine/three_d/Physics3D.h"
#include "engine/three_d/Transform3D.h"
#include "render_scene.h"

using namespace engine;

namespace {

// The slack of 1e-4 is needed because a quarter turn in float sines and cosines leaves tiny
// remainders where the exact answer is 0. The checks are not fatal, so one wrong point reports all
// of its bad components.
void expect_near(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

// The camera stands at z = -10 and looks along +z, so a point's depth is its z plus 10. The
// orthographic size is half the view's height: on the whole canvas 1920 / (2 * 5) gives the 192
// canvas units per world unit that the tests below count with.
Camera3D& make_camera(Engine& e, Camera3D::Projection projection) {
    auto& o = e.create_object("camera");
    o.set_local_position({0, 0, -10});
    auto& camera = o.add_component<Camera3D>();
    camera.projection = projection;
    camera.orthographic_size = 5;  // 10 world units over 1920 canvas units
    return camera;
}

// A flat triangle at depth z, one colour, corners counter-clockwise.
MeshRenderer3D& make_triangle(Engine& e, const std::string& name, Camera3D& camera, float z, Color color) {
    auto& renderer = e.create_object(name).add_component<MeshRenderer3D>();
    renderer.mesh.vertices = {{-1, -1, z}, {1, -1, z}, {0, 1, z}};
    renderer.mesh.colors = {color, color, color};
    renderer.mesh.triangles = {0, 1, 2};
    // The renderer holds only the camera's address, so both must belong to the same engine and the
    // camera has to stay alive while draw lists are built.
    renderer.camera = &camera;
    return renderer;
}

}  // namespace

// A placement scales first, then turns, then moves. In the last case (1, 1, 0) scales to (2, 3,
// 0), a quarter turn about z makes it (-3, 2, 0), and the move by (5, 0, -2) ends at (2, 2, -2).
// Swapping any two steps would give another point. Each case is also run backwards through the
// inverse.
TEST(ThreeD, PlacementsTurnScaleMoveInOrderAndInvert) {
    struct Case {
        Vec3 position, rotation, scale, point, want;
    };
    const Case cases[] = {
        {{}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        {{}, {90, 0, 0}, {1, 1, 1}, {0, 1, 0}, {0, 0, 1}},
        {{}, {0, 90, 0}, {1, 1, 1}, {0, 0, 1}, {1, 0, 0}},
        {{}, {90, 0, 90}, {1, 1, 1}, {1, 0, 0}, {0, 0, 1}},  // z first, then x
        {{5, 0, -2}, {0, 0, 90}, {2, 3, 1}, {1, 1, 0}, {2, 2, -2}},
    };
    for (const Case& c : cases) {
        const Matrix4 m = Matrix4::placement(c.position, c.rotation, c.scale);
        expect_near(m.apply_point(c.point), c.want);
        expect_near(m.inverse_placement().apply_point(c.want), c.point);
    }
    // A scale of 0 on one axis has no inverse. The result expected instead leaves points as they
    // are, rather than dividing by zero.
    expect_near(Matrix4::scaling({0, 1, 1}).inverse_placement().apply_point({3, 4, 5}), {3, 4, 5});
}

// The child's offset (0, 0, 2) is swung by the parent's quarter turn about y to (2, 0, 0), which
// added to the parent's x of 10 gives 12. The second point checks that the child's own turn about
// z is applied before the parent's: (1, 0, 0) becomes (0, 1, 0), and a turn about y leaves that
// height alone.
TEST(ThreeD, WorldMatricesFollowParentsAndTheirTurns) {
    Engine e;
    auto& parent = e.create_object("parent");
    parent.set_local_position({10, 0, 0});
    parent.add_component<Transform3D>().rotation_y = 90;
    auto& child = e.create_object("child", &parent);
    child.set_local_position({0, 0, 2});
    child.set_local_rotation(90);
    expect_near(world_matrix(child).apply_point({}), {12, 0, 0});
    expect_near(world_matrix(child).apply_point({1, 0, 0}), {12, 1, 0});
}

// Canvas positions have their origin in the middle and y upwards. The projection yields no value
// for a point outside the camera's depth range, which the false checks rely on.
TEST(ThreeD, CamerasProjectOntoTheirViewport) {
    Engine e;
    auto& camera = make_camera(e, Camera3D::Projection::orthographic);
    auto at = [&](Vec3 world) { return camera.project(world); };
    // Orthographic: 192 canvas units per world unit, whatever the depth.
    EXPECT_FLOAT_EQ(at({1, 2, 0})->canvas.x, 192);
    EXPECT_FLOAT_EQ(at({1, 2, 50})->canvas.y, 384);
    EXPECT_FLOAT_EQ(at({1, 2, 0})->depth, 10);
    EXPECT_FLOAT_EQ(camera.world_width(), 10 * 1080.0f / 1920);
    EXPECT_FALSE(at({0, 0, -11}));  // behind it
    // The viewport is now the canvas's upper right quarter, centred on (270, 480). Ten world units
    // fill 960 canvas units, so y = 5 lands at 480 + 5 * 96 = 960, the top edge.
    camera.viewport_min = {0, 0};
    camera.viewport_max = {540, 960};
    EXPECT_FLOAT_EQ(at({0, 0, 0})->canvas.x, 270);
    EXPECT_FLOAT_EQ(at({0, 5, 0})->canvas.y, 960);

    // The whole canvas has to be restored first, or the perspective figures would be taken about
    // the quarter's centre.
    camera.viewport_min = {-540, -960};
    camera.viewport_max = {540, 960};
    camera.projection = Camera3D::Projection::perspective;
    camera.field_of_view = 90;  // the view is as high as it is far
    EXPECT_FLOAT_EQ(at({0, 10, 0})->canvas.y, 960);
    EXPECT_FLOAT_EQ(at({0, 10, 10})->canvas.y, 480);  // twice as far, half as high
    EXPECT_FALSE(at({0, 0, -9.8f}));                  // nearer than the near clip
    EXPECT_FALSE(at({0, 0, 991}));                    // past the far clip
}

TEST(ThreeD, MeshesDrawFarTrianglesFirstInTheirVertexColours) {
    Engine e;
    auto& camera = make_camera(e, Camera3D::Projection::orthographic);
    auto& renderer = e.create_object("pair").add_component<MeshRenderer3D>();
    renderer.camera = &camera;
    renderer.color = {1, 1, 1, 0.5f};
    renderer.mesh.vertices = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}, {-1, -1, 5}, {0, 1, 5}, {1, -1, 5}};
    renderer.mesh.colors = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    renderer.mesh.uvs = {{0, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {0, 0}, {0, 0}};
    // The two triangles wind opposite ways, so culling back faces below must leave exactly one of
    // them, three vertices.
    renderer.mesh.triangles = {0, 1, 2, 3, 4, 5};  // near, then far (turned the other way)

    // Each call builds a fresh list, so changes to the renderer made between calls show. The
    // vertices are returned by value because the list ends with the call.
    auto triangles = [&] {
        DrawList list = build_draw_list(e);
        EXPECT_EQ(list.commands().size(), 1u);
        return list.commands().at(0).triangles;
    };
    auto drawn = triangles();
    ASSERT_EQ(drawn.size(), 6u);
    // The index list names the near triangle first, so this order can only come from sorting by
    // depth. The renderer's half alpha is multiplied into the vertex colour.
    EXPECT_EQ(drawn[0].color, (Color{0, 0, 1, 0.5f}));  // the far one first
    EXPECT_EQ(drawn[3].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(drawn[4].uv, (Vec2{1, 1}));
    EXPECT_FLOAT_EQ(drawn[4].position.x, 192);

    renderer.cull_back_faces = true;
    EXPECT_EQ(triangles().size(), 3u);
    // Seven indices do not make whole triangles, and 7 also points past the six vertices. The
    // whole mesh is dropped, not just the bad part.
    renderer.mesh.triangles.push_back(7);  // a broken mesh draws nothing
    EXPECT_TRUE(build_draw_list(e).commands().empty());
    // Cutting the index list back makes the mesh valid again, so the missing camera is the only
    // cause of the next empty list.
    renderer.mesh.triangles.resize(6);
    renderer.camera = nullptr;
    EXPECT_TRUE(build_draw_list(e).commands().empty());
}

// The viewport is 200 units high for 10 world units, so one world unit is 20 canvas units and the
// triangle's corners fall up to 2000 units out. It covers the whole view, and cutting it leaves at
// least a square, two triangles or six vertices.
TEST(ThreeD, TrianglesAreCutToTheViewport) {
    Engine e;
    auto& camera = make_camera(e, Camera3D::Projection::orthographic);
    camera.viewport_min = {-100, -100};
    camera.viewport_max = {100, 100};
    // A triangle far larger than the view, red at its left corner and blue at the others.
    auto& renderer = make_triangle(e, "huge", camera, 0, {0, 0, 1});
    renderer.mesh.vertices = {{-100, -100, 0}, {100, -100, 0}, {0, 100, 0}};
    renderer.mesh.colors[0] = {1, 0, 0};
    const auto drawn = build_draw_list(e).commands().at(0).triangles;
    ASSERT_EQ(drawn.size() % 3, 0u);
    ASSERT_GE(drawn.size(), 6u) << "the view's square, as a fan";
    for (const TriangleVertex& v : drawn) {
        EXPECT_LE(std::abs(v.position.x), 100.001f);
        EXPECT_LE(std::abs(v.position.y), 100.001f);
        // Red and blue are blended by weights that add up to 1, so their sum stays 1 at every new
        // corner the cut makes.
        EXPECT_NEAR(v.color.r + v.color.b, 1, 1e-4f) << "colours blend along the cut";
    }
    // Wholly outside: nothing to draw.
    renderer.mesh.vertices = {{10, 10, 0}, {12, 10, 0}, {11, 12, 0}};
    // At 20 canvas units per world unit this triangle starts at x = 200, beyond the viewport's
    // edge at 100.
    EXPECT_TRUE(build_draw_list(e).commands().empty());
}

TEST(ThreeD, ASpriteQuadFacesTheCameraWithTheWholeSprite) {
    Engine e;
    auto& camera = make_camera(e, Camera3D::Projection::orthographic);
    auto& o = e.create_object("badge");
    o.set_local_position({1, 0, 0});
    auto& quad = add_sprite_quad(o, camera, {}, 2);
    // With culling on, a triangle wound the wrong way would vanish, so the count of six proves the
    // winding of both.
    quad.cull_back_faces = true;
    const auto drawn = build_draw_list(e).commands().at(0).triangles;
    ASSERT_EQ(drawn.size(), 6u) << "both triangles face the camera";
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const TriangleVertex& v : drawn) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
        // The sprite's top left corner at the quad's top left, its bottom right at the bottom right.
        const Vec2 uv_want{v.position.x > 192 ? 1.0f : 0.0f, v.position.y > 0 ? 0.0f : 1.0f};
        EXPECT_EQ(v.uv, uv_want);
    }
    // The quad is 2 wide around x = 1, from 0 to 2 in the world, so from 0 to 384 on the canvas
    // with its middle at 192.
    EXPECT_FLOAT_EQ(lo.x, 0);
    EXPECT_FLOAT_EQ(hi.x, 384);
    EXPECT_FLOAT_EQ(hi.y, 192);
}

TEST(ThreeD, ProjectedTrianglesReachThePixels) {
    Engine e;
    auto& camera = make_camera(e, Camera3D::Projection::perspective);
    const Color green{0.839f, 0.937f, 0.886f};
    make_triangle(e, "far", camera, 10, {0.357f, 0.239f, 0.2f});
    make_triangle(e, "near", camera, 0, green);
    const test::Frame f = test::render(e);
    // The checks here and below put the near triangle's bottom edge between 100 and 170 under the
    // centre. The far one is at depth 20 instead of 10 and so half as large, with its edge at most
    // 85 down: this pixel belongs to the near triangle alone.
    EXPECT_TRUE(test::near_color(f.at_canvas({0, -100}), green));
    EXPECT_TRUE(test::near_color(f.at_canvas({0, -170}), test::paper));  // the near one is the larger
    EXPECT_TRUE(test::near_color(f.at_canvas({0, 800}), test::paper));
    EXPECT_GT(test::ink(f).pixels, 1000);
}

namespace {

// The list must be set before the first step that can bring a contact, since a note writes through
// the pointer without testing it. The listener's own object is named first, then the other.
struct Listener : Component, ContactHandler3D {
    std::vector<std::string>* heard = nullptr;
    void on_contact_enter_3d(BoxCollider3D& other) override { note("enter", other); }
    void on_contact_exit_3d(BoxCollider3D& other) override { note("exit", other); }
    void note(const char* what, BoxCollider3D& other) {
        heard->push_back(game_object().name() + " " + what + " " + other.game_object().name());
    }
};

}  // namespace

TEST(ThreeD, BoxesTellBothSidesWhenTheyMeetAndPart) {
    Engine e;
    std::vector<std::string> heard;
    auto box = [&](const std::string& name, Vec3 at) -> GameObject& {
        auto& o = e.create_object(name);
        o.set_local_position(at);
        o.add_component<BoxCollider3D>(Vec3{2, 2, 2});
        o.add_component<Listener>().heard = &heard;
        return o;
    };
    auto& coin = box("coin", {0, 0, 0});
    auto& ship = box("ship", {5, 0, 0});
    // Taking the list and leaving an empty one behind makes each expectation see the calls of its
    // own step only.
    auto steps = [&](Vec3 ship_at) {
        ship.set_local_position(ship_at);
        e.step();
        return std::exchange(heard, {});
    };
    using Lines = std::vector<std::string>;
    EXPECT_EQ(steps({5, 0, 0}), Lines{});
    // Both boxes are 2 wide, so with centres 2 apart their faces share the plane x = 1.
    EXPECT_EQ(steps({2, 0, 0}), (Lines{"coin enter ship", "ship enter coin"}));   // touching counts
    EXPECT_EQ(steps({1, 1, 1}), Lines{});                                         // still in contact
    EXPECT_EQ(steps({1, 0, 2.1f}), (Lines{"coin exit ship", "ship exit coin"}));  // apart in depth

    // A box turned 45 degrees meets as the box around its corners.
    ship.add_component<Transform3D>();
    // Turned by 45 degrees, the ship's half width grows from 1 to about 1.414, so the boxes reach
    // each other up to 2.414 apart. At 2.3 they meet, while unturned they part beyond 2.
    ship.set_local_rotation(45);
    EXPECT_EQ(steps({2.3f, 0, 0}), (Lines{"coin enter ship", "ship enter coin"}));
    ship.set_local_rotation(0);
    EXPECT_EQ(steps({2.3f, 0, 0}), (Lines{"coin exit ship", "ship exit coin"}));

    e.clock().set_time_scale(0);
    EXPECT_EQ(steps({0, 0, 0}), Lines{});  // a paused frame finds nothing
    e.clock().set_time_scale(1);
    coin.set_active(false);
    EXPECT_EQ(steps({0, 0, 0}), Lines{});  // a hidden box meets nothing
    coin.set_active(true);
    EXPECT_EQ(steps({0, 0, 0}), (Lines{"coin enter ship", "ship enter coin"}));
    e.destroy(coin);
    EXPECT_EQ(steps({0, 0, 0}), Lines{});  // a destroyed box's contacts end without a call
    // The coin is gone, so the only boxes left are the ship's two, and they overlap.
    ship.add_component<BoxCollider3D>();   // a second box of its own object never meets the first
    EXPECT_EQ(steps({0, 0, 0}), Lines{});
    EXPECT_TRUE(physics_3d().contacts().empty());
}
