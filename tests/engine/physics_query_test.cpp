#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

using namespace engine;

namespace {

// A wall, a turned pet on top of it in draw order, and a round bubble apart.
struct PhysicsQueryTest : ::testing::Test {
    PhysicsQueryTest() {
        auto& wall = engine.create_object("wall");
        wall.set_size({400, 400});  // the collider follows the object's rectangle
        wall.add_component<BoxCollider2D>();
        auto& pet = engine.create_object("pet");
        pet.set_local_rotation(45);
        pet.set_local_scale(2);
        pet.add_component<BoxCollider2D>(Vec2{50, 50}).is_trigger = true;
        auto& bubble = engine.create_object("bubble");
        bubble.set_local_position({600, 0});
        bubble.add_component<CircleCollider2D>(50.0f);
    }
    static std::string name_of(const Collider2D* c) { return c ? c->game_object().name() : "none"; }
    Engine engine;
};

}  // namespace

TEST_F(PhysicsQueryTest, APointFindsTheColliderDrawnOnTop) {
    struct Case {
        Vec2 point;
        const char* found;
    };
    const Case cases[] = {
        {{0, 0}, "pet"},     // inside both: the later one
        {{0, 69}, "pet"},    // the turned, doubled pet reaches 70.7 up its diagonal
        {{45, 45}, "wall"},  // beside the pet's corner, still in the wall
        {{199, -199}, "wall"}, {{600, 49}, "bubble"},
        {{640, 40}, "none"},  // in the circle's bounds, outside the circle
        {{300, 0}, "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(name_of(physics_2d().overlap_point(c.point)), c.found) << c.point.x << "," << c.point.y;
}

TEST_F(PhysicsQueryTest, ARayHitsTheNearestColliderWhereItEnters) {
    struct Case {
        Vec2 origin, direction;
        float distance;
        const char* found;
        float at;
        Vec2 normal;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {{1000, 0}, {-1, 0}, inf, "bubble", 350, {1, 0}},
        {{300, 0}, {-5, 0}, inf, "wall", 100, {1, 0}},  // the direction need not be unit length
        {{300, 0}, {1, 0}, 200, "none", 0, {}},         // the bubble lies 250 away
        {{0, 1000}, {0, -1}, inf, "wall", 800, {0, 1}},
        {{600, 0}, {0, 1}, inf, "bubble", 0, {0, -1}},  // starting inside
        {{0, 0}, {0, 0}, 0, "pet", 0, {}},              // no direction: a point query
        {{300, 300}, {0, 0}, 0, "none", 0, {}},
    };
    for (const auto& c : cases) {
        auto hit = physics_2d().ray_cast(c.origin, c.direction, c.distance);
        EXPECT_EQ(name_of(hit ? hit->collider : nullptr), c.found) << c.origin.x << "," << c.origin.y;
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, c.at, 1e-3f) << c.found;
        EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f) << c.found;
        EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f) << c.found;
        const Vec2 unit = c.direction.length() > 0 ? c.direction * (1 / c.direction.length()) : Vec2{};
        EXPECT_NEAR((hit->point - (c.origin + unit * c.at)).length(), 0, 1e-3f) << c.found;
    }
}
