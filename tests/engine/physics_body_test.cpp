/*
 * Lets an engine world run for a set number of frames and compares where bodies end up, and which
 * contacts they report, with values worked out by hand. The fixture makes bare bodies without a
 * collider, so a test that needs contact adds its own shapes. Two probe components sit on the
 * bodies: one records collision callbacks, the other sets a velocity from the physics step
 * callback. Results are read after the frames have run, because bodies move and contacts are
 * reported while the engine steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactHandlers2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

struct Landing : Component, CollisionHandler2D {
    std::vector<std::string> heard;
    Vec2 normal{};
    void on_collision_enter_2d(const Collision2D& c) override {
        heard.push_back("enter " + c.collider.game_object().name());
        normal = c.normal;
    }
    void on_collision_stay_2d(const Collision2D&) override {
        // Reads the last entry, so an enter must have been recorded before the first stay. Later
        // stays collapse into that one entry, however many steps the contact lasts.
        if (heard.back() != "stay") heard.push_back("stay");
    }
    void on_collision_exit_2d(const Collision2D& c) override {
        heard.push_back("exit " + c.collider.game_object().name());
    }
};

struct Thruster : Component, PhysicsStepHandler2D {
    int steps = 0;
    void on_physics_step_2d() override {
        ++steps;
        get_component<Rigidbody2D>()->velocity = {10, 0};
    }
};

struct PhysicsBodyTest : ::testing::Test {
    GameObject& body_at(Vec2 where, BodyType2D type) {
        auto& object = engine.create_object("body");
        object.set_local_position(where);
        object.add_component<Rigidbody2D>().body_type = type;
        return object;
    }
    Engine engine;
};

}  // namespace

TEST_F(PhysicsBodyTest, DynamicBodiesFallKinematicOnesFollowTheirVelocityStaticOnesStay) {
    struct Case {
        BodyType2D type;
        Vec2 velocity;
        // The 55 in the dynamic case is 1 + 2 + ... + 10, as the speed grows by one share each
        // step: 19.62 * 0.02 * 55 is about 21.58 units down.
        Vec2 after_ten_frames;
    };
    // Ten steps of 0.02 s: gravity adds 19.62 a step, the position moves by the new velocity.
    const Case cases[] = {
        {BodyType2D::dynamic, {100, 0}, {20, -981 * 0.02f * 0.02f * 55}},
        {BodyType2D::kinematic, {100, 50}, {20, 10}},
        {BodyType2D::static_body, {100, 50}, {0, 0}},
    };
    for (const auto& c : cases) {
        auto& object = body_at({0, 0}, c.type);
        object.get_component<Rigidbody2D>()->velocity = c.velocity;
        engine.run_frames(10);
        EXPECT_NEAR(object.position().x, c.after_ten_frames.x, 0.01f) << static_cast<int>(c.type);
        EXPECT_NEAR(object.position().y, c.after_ten_frames.y, 0.01f) << static_cast<int>(c.type);
        // The object goes at the end of a frame, so one more step clears it before the next case
        // puts its body at the same place.
        engine.destroy(object);
        engine.step();
    }
}

TEST_F(PhysicsBodyTest, AFallingBodyLandsOnABoxAndRestsThere) {
    struct Case {
        const char* shape;
        float ground_turn;  // degrees; a half turn leaves the box's top where it was
    };
    for (const auto& c : {Case{"box", 0}, Case{"circle", 0}, Case{"box", 180}}) {
        // A world per case keeps one case's ground and crate out of the next.
        Engine world;
        auto& ground = world.create_object("ground");
        ground.set_local_rotation(c.ground_turn);
        ground.add_component<BoxCollider2D>(Vec2{1000, 100});
        auto& falling = world.create_object("crate");
        falling.set_local_position({0, 400});
        falling.add_component<Rigidbody2D>();
        if (std::string(c.shape) == "box") {
            falling.add_component<BoxCollider2D>(Vec2{100, 100});
        } else {
            falling.add_component<CircleCollider2D>(50.0f);
        }
        auto& landing = falling.add_component<Landing>();
        world.run_seconds(3);
        // Half the ground's height plus half the crate's, 50 + 50, puts the resting centre at 100;
        // the circle's radius of 50 gives the same.
        EXPECT_NEAR(falling.position().y, 100, 0.5f) << c.shape << " " << c.ground_turn;
        EXPECT_NEAR(falling.get_component<Rigidbody2D>()->velocity.y, 0, 0.01f) << c.shape;
        EXPECT_EQ(landing.heard, (std::vector<std::string>{"enter ground", "stay"})) << c.shape;
        // The normal points up, away from the ground and towards the body that hears the callback,
        // also when the ground is turned over.
        EXPECT_NEAR(landing.normal.y, 1, 1e-4f) << c.shape;

        falling.set_local_position({0, 400});
        world.run_frames(2);
        EXPECT_EQ(landing.heard.back(), "exit ground") << c.shape;
    }
}

TEST_F(PhysicsBodyTest, AHeavierBodyPushesALighterOneFurther) {
    auto& heavy = body_at({-50, 0}, BodyType2D::dynamic);
    auto& light = body_at({40, 0}, BodyType2D::dynamic);
    for (auto* o : {&heavy, &light}) {
        o->add_component<BoxCollider2D>(Vec2{100, 100});
        // Without gravity, pushing the boxes apart is the one thing that moves them.
        o->get_component<Rigidbody2D>()->gravity_scale = 0;
    }
    heavy.get_component<Rigidbody2D>()->mass = 3;
    engine.step();
    // Ten units of overlap, shared one to three.
    EXPECT_NEAR(heavy.position().x, -52.5f, 0.01f);
    // The heavy box reaches x = 0 and the light one starts at -10. Each moves by the other's share
    // of the mass: 10 * 1/4 = 2.5 left, 10 * 3/4 = 7.5 right, which leaves them just touching.
    EXPECT_NEAR(light.position().x, 47.5f, 0.01f);
}

TEST_F(PhysicsBodyTest, StepHandlersRunBeforeBodiesMoveAndNotWhileTimeStandsStill) {
    auto& object = body_at({0, 0}, BodyType2D::kinematic);
    auto& thruster = object.add_component<Thruster>();
    engine.run_frames(5);
    EXPECT_EQ(thruster.steps, 5);
    // Five steps at 10 units a second for 0.02 s make 1. Were the handler run after the move, the
    // first step would miss its velocity and the sum would be 0.8.
    EXPECT_NEAR(object.position().x, 1, 1e-4f);

    engine.clock().set_time_scale(0);
    engine.run_frames(5);
    EXPECT_EQ(thruster.steps, 5);
    EXPECT_NEAR(object.position().x, 1, 1e-4f);
}
