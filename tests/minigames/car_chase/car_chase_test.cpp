/*
 * Plays the car chase headless, with its record file in a temporary folder, and checks its rules,
 * its record and its payout. A test may write a record first, then opens the scene, starts play
 * with the pool's chasers at speed 0, and drops chosen pooled objects on the car to cause a
 * collision in a known frame. Results are read from the texts, the profile and the record file.
 * The record is read from disk at each look, so the checks see what was really written.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>

#include "core/SceneIndex.h"
#include "core/logo.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "minigames/car_chase/CarChaseScene.h"
#include "minigames/car_chase/CarController.h"
#include "minigames/car_chase/EnemyController.h"
#include "minigames/car_chase/GameData.h"
#include "minigames/car_chase/car_rules.h"
#include "tests/minigames/support/MiniGameTest.h"
#include "tests/support/CrashPoints.h"
#include "tests/support/TempFolder.h"

namespace {

// Holds the folder in a base class because bases are built in the order they are listed: the path
// must exist before MiniGameTest receives it. Destruction runs the other way, so the folder also
// outlasts the engine.
struct WithDataFolder {
    TempFolder data;
};

class CarChase : private WithDataFolder, public MiniGameTest {
  protected:
    CarChase() : MiniGameTest(data.path()) {}

    // Passing a profile replaces the default one altogether, so such a test does not get level 10
    // unless it sets it.
    void open(const std::function<void()>& profile = [] { logo::level = 10; }) {
        open_game(scene_index::car_chase, "CarChase", build_car_chase_scene, profile);
    }

    std::filesystem::path record_path() const { return data / "GameInfo.dat"; }
    // Comes back empty when the bytes do not make a record, so tests assert it before looking
    // inside.
    std::optional<GameData> record() const {
        std::ifstream in(record_path(), std::ios::binary);
        return GameData::from_bytes(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // bytes are there before the game is opened.
    void write_record(const std::string& bytes) const {
        std::ofstream(record_path(), std::ios::binary) << bytes;
    }

    // Starts play with every chaser of the pool standing still, so that only the test's chasers hit.
    void play() {
        for (int k = 0; k < 10; ++k)
            pooled("truck_", k, "police_")->get_component<EnemyController>()->speed = 0;
        tap("playBtn");
    }
    // The pool alternates its names by index: police_0, truck_1, police_2 and so on up to truck_9.
    // A wrong pairing finds no object.
    engine::GameObject* pooled(const char* odd, int k, const char* even) {
        return engine.find_any((k % 2 ? odd : even) + std::to_string(k));
    }
    engine::GameObject& car() { return *engine.find_any("player_car"); }
    // Puts a pooled object on the car (or `beside` it) and shows it.
    void drop_on_car(const std::string& name, float beside = 0) {
        engine::GameObject& thing = *engine.find_any(name);
        const engine::Vec3 at = car().local_position();
        // Placed before it is activated, so it does not spend a moment live at its old spot.
        thing.set_local_position({at.x + beside, at.y, 0});
        thing.set_active(true);
    }
};

// The fixed seed makes the 500 places repeatable. Each must lie 3 to 5 from the car in x and 5 to
// 8 in y, on either side, so that no chaser appears on top of it.
TEST(CarRules, ChasersKeepTheirDistanceAndTheEngineNeverDividesByZero) {
    engine::Random random(11);
    for (int k = 0; k < 500; ++k) {
        const engine::Vec2 at = car_rules::chaser_place(random, {4, -2});
        EXPECT_TRUE(std::abs(at.x - 4) >= 3 && std::abs(at.x - 4) <= 5) << at.x;
        EXPECT_TRUE(std::abs(at.y + 2) >= 5 && std::abs(at.y + 2) <= 8) << at.y;
    }
    // The input is the squared distance, and the values fit 0.5 divided by it, held at 1: 4 gives
    // 0.125, while 0.25 would give 2 and is held. 0 must give full volume too.
    const struct {
        float squared;
        float volume;
    } volumes[] = {{0, 1}, {0.25f, 1}, {0.5f, 1}, {1, 0.5f}, {4, 0.125f}};
    for (auto v : volumes) EXPECT_FLOAT_EQ(car_rules::engine_volume(v.squared), v.volume) << v.squared;
    // 47 and 5 make 52 points: times 2 is 104 raw coins, times 1.6 is 83.2, shown as 83.
    EXPECT_EQ(car_rules::raw_coins(47, 5), 104);
    EXPECT_EQ(car_rules::shown_coins(47, 5), 83);
}

TEST_F(CarChase, AFirstVisitWritesTheDefaultRecord) {
    open();
    ASSERT_TRUE(record());
    EXPECT_EQ(*record(), GameData{});
    EXPECT_TRUE(is_shown("menuPanel"));
    EXPECT_FALSE(is_shown("joystick"));
}

TEST_F(CarChase, ARecordThatDoesNotReadIsReplacedByTheDefaults) {
    GameData kept;
    // Values unlike the defaults, so a bad record that was read even in part would show up in the
    // comparison.
    kept.hiScore = 40;
    kept.stars = 33;
    const std::string good = kept.to_bytes();
    GameData starting_over = kept;
    starting_over.isGameStartedFirstTime = true;
    // One byte short, one byte too long, a bare word, and a complete record that still has its
    // first-time flag set: each must give way to the defaults.
    for (const std::string& bad :
         {good.substr(0, good.size() - 1), good + "x", std::string("GameData"), starting_over.to_bytes()}) {
        write_record(bad);
        engine.open_scene_now(scene_index::logo);
        open();
        EXPECT_EQ(record(), GameData{});
    }
}

TEST_F(CarChase, SecondsAndStarsScoreAndTheRecordKeepsTheStarsAndTheBest) {
    open();
    play();
    // The extra hundredth carries the clock safely past the third second despite rounding in the
    // summed frame times.
    seconds(3.01);
    EXPECT_EQ(text("timeText"), "3");
    EXPECT_EQ(record()->hiScore, 3);
    ASSERT_TRUE(engine.find_any("star_0")->active_self());
    drop_on_car("star_0");
    frames(1);
    // The star adds 2 to the score, 3 to 5, but 1 to the star count; the record's total goes from
    // the default 10 to 11.
    EXPECT_EQ(text("timeText"), "5");
    EXPECT_EQ(text("starCountText"), "1");
    EXPECT_EQ(record()->stars, 11);
    // The star is put back at the spawner's next frame: three lie around again.
    frames(1);
    int stars = 0;
    for (int k = 0; k < 5; ++k) stars += engine.find_any("star_" + std::to_string(k))->active_self();
    EXPECT_EQ(stars, 3);
}

TEST_F(CarChase, TwoChasersOnTheCarInOneStepEndTheRunOnce) {
    open();
    const int coins = logo::coin;
    play();
    seconds(5.01);
    // On either side of the car, each touching it and not the other.
    drop_on_car("police_8", -0.6f);
    drop_on_car("truck_9", 0.6f);
    frames(1);
    EXPECT_FALSE(car().active_self());
    EXPECT_TRUE(is_shown("game_over_panel"));
    EXPECT_FALSE(is_shown("joystick"));
    EXPECT_EQ(text("gameOverScoreText"), "5");
    EXPECT_EQ(text("gameOverTimePoints"), "5");
    // 5 points pay 10 raw coins, 11 with level 10's bonus; the window shows 5 x 1.6.
    EXPECT_EQ(logo::coin, coins + 11);
    EXPECT_EQ(text("gameOverCoinText"), "8");
    // Handling both collisions would show here as 2 games, and above as a second payment of 11.
    EXPECT_EQ(logo::game_play_num, 1);
    EXPECT_EQ(logo::game_car, 5);
}

TEST_F(CarChase, TheShieldTakesOneChaserAndTheNextEndsTheRun) {
    open();
    play();
    drop_on_car("shieldPickUp_0");
    // The shield needs its own frame to take effect before a chaser touches the car.
    frames(1);
    ASSERT_TRUE(is_shown("shield"));
    drop_on_car("police_2");
    frames(1);
    EXPECT_FALSE(is_shown("shield"));
    EXPECT_FALSE(is_shown("police_2"));
    EXPECT_TRUE(car().active_self());
    EXPECT_FALSE(is_shown("game_over_panel"));
    drop_on_car("truck_3");
    frames(1);
    EXPECT_TRUE(is_shown("game_over_panel"));
}

TEST_F(CarChase, SpeedPickUpsAddUpAndTheLastOneTimesTheBoost) {
    open();
    play();
    auto& controller = *car().get_component<CarController>();
    drop_on_car("speedPickUp_0");
    frames(1);
    // The second pick-up comes a second after the first, so the two clocks can be told apart: 2.4
    // s later the first is about 3.4 s old and both boosts still hold. They end together between
    // 2.4 and 2.6 s after the second.
    seconds(1);
    drop_on_car("speedPickUp_1");
    frames(1);
    const float boosted = controller.defaultSpeed + 2 * controller.speedPickUpBoost;
    EXPECT_FLOAT_EQ(controller.moveSpeed, boosted);
    seconds(2.4);
    EXPECT_FLOAT_EQ(controller.moveSpeed, boosted);
    seconds(0.2);
    EXPECT_FLOAT_EQ(controller.moveSpeed, controller.defaultSpeed);
}

TEST_F(CarChase, TheCarStandsUntilSteeredAndKeepsItsCourseAfterwards) {
    open();
    play();
    seconds(1);
    EXPECT_FLOAT_EQ(car().local_position().x, 0);
    EXPECT_FLOAT_EQ(car().local_rotation(), -90);
    key("Up");
    // Read after the key press, so the distance covers just the following second, in which the car
    // must go on without further input.
    const float y = car().local_position().y;
    seconds(1);
    EXPECT_NEAR(car().local_position().y - y, car().get_component<CarController>()->moveSpeed, 0.05f);
    EXPECT_FLOAT_EQ(car().local_rotation(), 0);
}

TEST_F(CarChase, SoundOffMutesTheChaseOnlyWhileItLasts) {
    open([] { logo::sound = false; });
    EXPECT_FLOAT_EQ(engine::audio().listener_volume(), 0);
    play();
    drop_on_car("police_2");
    frames(1);
    tap("exit");
    seconds(3);
    EXPECT_EQ(scene(), "home");
    // The listener volume belongs to the shared audio system and not to the scene, so leaving must
    // put it back or the home room would stay mute.
    EXPECT_FLOAT_EQ(engine::audio().listener_volume(), 1);
}

TEST_F(CarChase, ARecordsCountsAreReadWithinWhatAGameReachesSoAStarStillCounts) {
    GameData far;
    // Adding a star to the largest int would overflow. The count is therefore held to
    // most_in_record on reading, which leaves room for the 1 added here; a negative best reads as
    // 0.
    far.stars = std::numeric_limits<int>::max();
    far.hiScore = -7;
    write_record(far.to_bytes());
    open();
    play();
    drop_on_car("star_0");
    frames(1);
    EXPECT_EQ(record()->stars, car_rules::most_in_record + 1);
    EXPECT_EQ(record()->hiScore, 0);
}

TEST_F(CarChase, ARunKilledAtAnyCommitOfItsResultKeepsAllOfItOrNone) {
    open();
    a_result_writes_every_key();
    play();
    seconds(12.01);
    TempFolder crashes;
    // The lambda holds just the fatal collision, so the commits under test are those of the result
    // and not of the opening or the play before it.
    const int commits = crash_points::kill_at_each_commit(crashes.path(), result_keys("Game_Car"), [&] {
        drop_on_car("police_2");
        frames(1);
    });
    // Guards against an empty pass: with no commit at all there would have been no point to kill
    // the run at.
    EXPECT_GE(commits, 1);
}

TEST_F(CarChase, ANewGameKeepsOneManagerAndItsStarTotal) {
    open();
    play();
    drop_on_car("star_3");
    frames(1);
    drop_on_car("police_2");
    frames(1);
    tap("new_game");
    seconds(1);
    EXPECT_EQ(scene(), "CarChase");
    frames(2);
    // The total from before the new game, 10 and the one star, is kept while the clock starts
    // again at 0.
    EXPECT_EQ(record()->stars, 11);
    EXPECT_EQ(text("timeText"), "0");
    // The scene's own manager has gone; the first one is kept.
    EXPECT_EQ(engine.active_scene().find("GameManager", true), nullptr);
    EXPECT_NE(engine.persistent_scene().find("GameManager", true), nullptr);
}

}  // namespace
