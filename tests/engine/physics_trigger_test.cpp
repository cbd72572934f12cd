/*
 * Moves a round treat and a car in and out of a square trigger zone and checks which side hears
 * enter, stay and exit, and in what order. Listeners on different objects write to one shared
 * list, so the order between them is tested too. Each test changes the scene, steps the engine and
 * then takes the list, which empties it for the next check.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactHandlers2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// Shared by all listeners and outliving each fixture, so the fixture's constructor clears it.
std::vector<std::string> heard;

// Notes what it hears as "listener phase other:tag"; of a run of stays with
// the same collider only the first, so that a long stay reads as one line.
struct Listener : Component, TriggerHandler2D {
    std::map<const Collider2D*, std::string> last_phase;
    void note(const std::string& phase, Collider2D& other) {
        // The exchange stores the new phase and yields the old one, which is empty for a collider
        // not met before. Enter, stay, stay is noted as enter, stay; a stay after a new enter is
        // noted again.
        if (std::exchange(last_phase[&other], phase) == "stay" && phase == "stay") return;
        heard.push_back(game_object().name() + " " + phase + " " + other.game_object().name() + ":" +
                        other.game_object().tag());
    }
    void on_trigger_enter_2d(Collider2D& other) override { note("enter", other); }
    void on_trigger_stay_2d(Collider2D& other) override { note("stay", other); }
    void on_trigger_exit_2d(Collider2D& other) override { note("exit", other); }
};

struct PhysicsTriggerTest : ::testing::Test {
    PhysicsTriggerTest() {
        heard.clear();
        zone.add_component<BoxCollider2D>(Vec2{200, 200}).is_trigger = true;
        zone.add_component<Listener>();
        zone.set_tag("move_zone");
        treat.set_tag("biscuit");
        treat.add_component<CircleCollider2D>(20.0f);
        treat.add_component<Listener>();
        treat.set_local_position({500, 0});
    }
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    // Must stay above zone and treat, whose initialisers create their objects in it.
    Engine engine;
    GameObject& zone = engine.create_object("zone");
    GameObject& treat = engine.create_object("treat");
};

}  // namespace

TEST_F(PhysicsTriggerTest, EnterOnceStayWhileInsideExitOnLeavingOrHiding) {
    engine.run_frames(2);
    EXPECT_TRUE(take().empty());

    treat.set_local_position({90, 0});  // its edge reaches 10 units in
    // The zone ends at x = 100 and the treat now spans 70 to 110. The first frame gives the
    // enters, the second the stays, and the third's stays are dropped by note.
    engine.run_frames(3);
    EXPECT_EQ(take(), (std::vector<std::string>{"zone enter treat:biscuit", "treat enter zone:move_zone",
                                                "zone stay treat:biscuit", "treat stay zone:move_zone"}));
    treat.set_local_position({130, 0});  // just clear of the edge
    engine.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"zone exit treat:biscuit", "treat exit zone:move_zone"}));

    treat.set_local_position({0, 0});
    engine.step();
    take();
    treat.set_active(false);  // the hidden side hears nothing
    engine.step();
    EXPECT_EQ(take(), std::vector<std::string>{"zone exit treat:biscuit"});
    treat.set_active(true);
    // Switched off before the treat's return is stepped, so no enter is heard; switching it on
    // again counts as a fresh enter, not a stay.
    zone.get_component<BoxCollider2D>()->set_enabled(false);
    engine.step();
    EXPECT_TRUE(take().empty());
    zone.get_component<BoxCollider2D>()->set_enabled(true);
    engine.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"zone enter treat:biscuit", "treat enter zone:move_zone"}));
}

TEST_F(PhysicsTriggerTest, DestroyingEndsTheContactForTheOtherSideAtOnce) {
    treat.set_local_position({0, 0});
    engine.step();
    take();
    engine.destroy(treat);
    engine.step();  // destruction comes at the end of this frame
    // The treat still takes part in this frame's physics, hence both stays. Its removal then ends
    // the contact, and the zone alone is told.
    EXPECT_EQ(take(), (std::vector<std::string>{"zone stay treat:biscuit", "treat stay zone:move_zone",
                                                "zone exit treat:biscuit"}));
    engine.run_frames(3);
    EXPECT_TRUE(take().empty());
}

TEST_F(PhysicsTriggerTest, AChildsColliderReportsToItsBodysObjectButNeverMeetsItsOwnBody) {
    auto& car = engine.create_object("car");
    // Keeps the car where the test puts it instead of letting it fall.
    car.add_component<Rigidbody2D>().gravity_scale = 0;
    car.add_component<BoxCollider2D>(Vec2{50, 50});
    car.add_component<Listener>();
    auto& shield = engine.create_object("shield", &car);
    shield.add_component<CircleCollider2D>(60.0f).is_trigger = true;
    car.set_local_position({400, 0});
    engine.step();
    // The shield covers the car's own box, yet they belong to one body and make no contact. The
    // treat's edge at 480 is clear of the shield's at 460.
    EXPECT_TRUE(take().empty());

    car.set_local_position({-150, 0});  // only the shield reaches the zone
    engine.step();
    // The shield spans -210 to -90 and the car's box ends at -125. The zone is told of the shield,
    // the collider it met, while the callback on the other side goes to the car, which holds the
    // body.
    EXPECT_EQ(take(), (std::vector<std::string>{"zone enter shield:Untagged", "car enter zone:move_zone"}));
}
