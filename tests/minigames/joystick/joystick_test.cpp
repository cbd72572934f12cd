// The on-screen stick: a finger on its background sets the input and moves the knob, the object it
// steers moves the other way at full speed while the stick is deflected, and with the arrow keys on a
// held key pushes it fully.
#include "minigames/joystick/joystick.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace {

using engine::Vec2;
using engine::Vec3;

struct StickTest : testing::Test {
    StickTest() {
        stick_object.set_local_position({0, -600});
        stick_object.set_size({300, 300});
        stick_object.add_component<engine::Image>();
        knob.set_size({100, 100});
        ship.add_component<joystick_controller>();
        controller().joystick_ = &stick();
        controller().move_speed = 100;
        engine.run_frames(1);
    }
    joystick& stick() { return *stick_object.get_component<joystick>(); }
    joystick_controller& controller() { return *ship.get_component<joystick_controller>(); }
    // The finger put down at an offset from the stick's centre, then moved to another.
    void touch(Vec2 offset) {
        engine.input().press({offset.x, offset.y - 600});
        engine.step();
    }
    void move_to(Vec2 offset) {
        engine.input().move({offset.x, offset.y - 600});
        engine.step();
    }

    engine::Engine engine;
    engine::GameObject& stick_object = [this]() -> engine::GameObject& {
        auto& o = engine.create_object("stick");
        o.add_component<joystick>();
        return o;
    }();
    engine::GameObject& knob = engine.create_object("knob", &stick_object);
    engine::GameObject& ship = engine.create_object("ship");
};

void key(engine::Engine& engine, const char* name, bool down) {
    using Type = engine::InputEvent::Type;
    engine::InputEvent event{down ? Type::key_down : Type::key_up};
    event.key = name;
    engine.input().push(event);
    engine.step();
}

TEST_F(StickTest, TheInputFollowsTheFingerWithinTheStickAndTheKnobAThirdOfItsSize) {
    struct Case {
        Vec2 finger, input;
    };
    const Case cases[] = {
        {{75, 0}, {0.5f, 0}},
        {{0, -150}, {0, -1}},
        {{600, 0}, {1, 0}},  // outside the background: clamped to length 1
        {{300, 300}, {0.70710677f, 0.70710677f}},
    };
    touch({0, 1});
    for (const Case& c : cases) {
        move_to({c.finger.x + 1, c.finger.y});  // a move past the drag threshold, then the place itself
        move_to(c.finger);
        EXPECT_NEAR(stick().GetHorizontalValue(), c.input.x, 1e-5f) << c.finger.x << " " << c.finger.y;
        EXPECT_NEAR(stick().GetVerticalvalue(), c.input.y, 1e-5f);
        EXPECT_NEAR(knob.local_position().x, c.input.x * 100, 1e-3f);
        EXPECT_NEAR(knob.local_position().y, c.input.y * 100, 1e-3f);
    }
}

TEST_F(StickTest, TheShipMovesAgainstTheStickAtFullSpeedAndStopsOnRelease) {
    touch({15, 0});  // a small deflection is full speed too
    EXPECT_NEAR(stick().GetHorizontalValue(), 0.1f, 1e-5f);
    const float x = ship.local_position().x;
    engine.run_frames(50);
    EXPECT_NEAR(ship.local_position().x, x - 100, 0.5f);
    EXPECT_NEAR(ship.local_position().y, 0, 1e-4f);

    const Vec3 stopped = ship.local_position();
    engine.input().release({15, -600});
    engine.step();
    EXPECT_EQ(ship.local_position(), stopped) << "stopped in the frame of the release";
    EXPECT_EQ(stick().inputVector, (Vec3{0, 0, 0}));
    EXPECT_EQ(knob.local_position(), (Vec3{0, 0, 0}));
    engine.run_frames(5);
    EXPECT_EQ(ship.local_position(), stopped);

    touch({0.0001f, 0});  // a deflection of 1e-5 or less is none
    engine.run_frames(5);
    EXPECT_EQ(ship.local_position(), stopped);
}

TEST_F(StickTest, HeldKeysPushTheStickFullyAndAFingerCountsOnlyWithoutThem) {
    EXPECT_FALSE(stick().touched());
    key(engine, "Left", true);
    EXPECT_FALSE(stick().touched()) << "keys steer only a stick that takes them";
    key(engine, "Left", false);

    stick().arrow_keys = true;
    struct Case {
        std::vector<const char*> keys;
        Vec2 push;
    };
    const Case cases[] = {
        {{"Left"}, {-1, 0}},
        {{"d"}, {1, 0}},
        {{"Up", "Right"}, {0.70710677f, 0.70710677f}},
        {{"s", "Left"}, {-0.70710677f, -0.70710677f}},
    };
    for (const Case& c : cases) {
        for (const char* k : c.keys) key(engine, k, true);
        EXPECT_TRUE(stick().touched()) << c.keys[0];
        EXPECT_NEAR(stick().axes().x, c.push.x, 1e-5f) << c.keys[0];
        EXPECT_NEAR(stick().axes().y, c.push.y, 1e-5f) << c.keys[0];
        EXPECT_NEAR(knob.local_position().x, c.push.x * 100, 1e-3f) << c.keys[0];
        EXPECT_NEAR(knob.local_position().y, c.push.y * 100, 1e-3f) << c.keys[0];
        for (const char* k : c.keys) key(engine, k, false);
        EXPECT_FALSE(stick().touched());
        EXPECT_EQ(knob.local_position(), (Vec3{0, 0, 0}));
    }

    touch({75, 0});  // the finger's input when no key is down, a key's push over it
    EXPECT_TRUE(stick().touched());
    EXPECT_NEAR(stick().axes().x, 0.5f, 1e-5f);
    key(engine, "Down", true);
    EXPECT_NEAR(stick().axes().y, -1, 1e-5f);
}

}  // namespace
