// The orbit game played in its scene "airplane": the coins placed on the orbit, the taps that start and
// reverse the run, coins taken, missiles, the level cleared and the game over paid through the frame.
#include <gtest/gtest.h>

#include <cmath>

#include "core/SceneIndex.h"
#include "core/logo.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/three_d/MeshRenderer3D.h"
#include "minigames/orbit/GameController.h"
#include "minigames/orbit/LauncherController.h"
#include "minigames/orbit/OrbitScene.h"
#include "minigames/orbit/PlayerController.h"
#include "minigames/orbit/orbit_rules.h"
#include "tests/minigames/support/MiniGameTest.h"

namespace {

// Plays whole runs by building the scene, moving coins or missiles onto the figure and stepping
// the engine until the physics meets them. Tests call open first, since the helpers look objects
// up by name and need them to exist. Results are read from three places: the static members of the
// controllers, the texts and panels on screen, and the stored keys. The keys change when a level
// is cleared or a run is lost, while the static members follow the run as it goes.
class OrbitScene : public MiniGameTest {
  protected:
    // The scene at a stored level and coins (nothing stored: a first run), its coins all placed.
    void open(int level = 0, int gathered = 0) {
        // The purse of 100 and the level of 10 set here are what the payout checks rest on: a
        // result of 47 must leave 147. A level or coin count of 0 writes no key, so a stored zero
        // can't be asked for through this helper.
        open_game(scene_index::orbit, "airplane", build_orbit_scene, [this, level, gathered] {
            logo::coin = 100;
            logo::level = 10;
            if (level != 0) engine.prefs().set_int("GameLevel", level);
            if (gathered != 0) engine.prefs().set_int("TotalGatheredCoin", gathered);
        });
        frames(30);
    }
    // Looked up afresh at each call, so no reference is held across a reopened scene or the next
    // level.
    engine::GameObject& figure() { return *engine.find_any("Player"); }
    // The coins next to the top moved far off, so that the start of a run takes none by itself.
    void clear_the_start() {
        // Coins 1 and 30 lie about 11.6 and 13.5 degrees either side of the top. They are moved,
        // not destroyed, so they still count as remaining and can be brought back by name.
        for (const char* name : {"Coin-1", "Coin-30"}) engine.find_any(name)->set_position({0, -40, 0.1f});
    }
    int stored(const char* key) { return engine.prefs().get_int(key); }
    // Coins moved onto the figure, met at the next physics step.
    void onto_the_figure(int first, int last) {
        for (int i = first; i <= last; ++i) {
            engine::GameObject* coin = engine.find_any("Coin-" + std::to_string(i));
            // A failed ASSERT returns from this helper only, and the calling test runs on.
            ASSERT_NE(coin, nullptr) << i;
            coin->set_position(figure().position());
        }
    }
    // A missile from the launcher's template, put on the figure.
    engine::GameObject& missile_on_the_figure() {
        auto& launcher = *engine.find_any("Launcher")->get_component<LauncherController>();
        // Made from the launcher's own template, so it behaves like a fired one, but without
        // waiting for the firing interval.
        engine::GameObject& m = engine.instantiate(launcher.missile, engine.find_any("orbit_world"));
        m.set_position(figure().position());
        return m;
    }
};

TEST_F(OrbitScene, ThirtyCoinsLieOnTheOrbitAndTheTitleShowsAtLevelOne) {
    open();
    for (int i = 1; i <= 30; ++i) {
        const engine::GameObject* c = engine.find_any("Coin-" + std::to_string(i));
        ASSERT_NE(c, nullptr) << i;
        EXPECT_EQ(c->tag(), "Coin");
        const engine::Vec3 want = orbit_rules::coin_place(i);
        EXPECT_NEAR(c->position().x, want.x, 1e-4f);
        EXPECT_NEAR(c->position().y, want.y, 1e-4f);
    }
    // Together with the loop above this fixes the count at exactly thirty.
    EXPECT_EQ(engine.find_any("Coin-31"), nullptr);
    EXPECT_EQ(text("level_text"), "1");
    EXPECT_TRUE(is_shown("logo_card"));
    EXPECT_TRUE(is_shown("tap_to_start"));
    EXPECT_FALSE(is_shown("game_over_panel"));
    // Two seconds is three firing intervals at level 1, long enough for a launcher that ignored
    // the waiting state to show itself.
    seconds(2);
    EXPECT_EQ(engine.find_any("Missile"), nullptr) << "no missile before the first tap";
    EXPECT_EQ(figure().position().y, orbit_rules::orbit_radius);

    open(3);
    EXPECT_EQ(text("level_text"), "3");
    EXPECT_FALSE(is_shown("logo_card"));
}

TEST_F(OrbitScene, TheFirstTapStartsClockwiseAndLaterTapsReverse) {
    open();
    engine::Vec2 at{0, 0};
    // Pressed and released by hand to control the gap: two steps of 0.02 s lie between the
    // presses. Had the second press counted, dir would already be -1 below.
    engine.input().press(at);
    engine.step();
    engine.input().release(at);
    engine.step();
    engine.input().press(at);  // 0.04 s after the first: ignored
    engine.step();
    engine.input().release(at);
    engine.step();
    EXPECT_TRUE(GameController::isGameStarted);
    EXPECT_EQ(PlayerController::dir, 1);
    EXPECT_GT(figure().position().x, 0) << "clockwise from the top";
    EXPECT_FALSE(is_shown("tap_to_start"));
    EXPECT_FALSE(is_shown("logo_card"));
    seconds(1);
    const float t = PlayerController::rotationBaseTime;
    EXPECT_NEAR(t, 1.06f, 0.03f);
    // The place follows from the base time alone: 1.06 s at 99 degrees a second is about 105
    // degrees, a little below the right-hand side.
    const engine::Vec2 want = orbit_rules::orbit_point(t, 1);
    EXPECT_NEAR(figure().position().x, want.x, 1e-4f);
    EXPECT_NEAR(figure().position().y, want.y, 1e-4f);
    tap("tap_area");
    EXPECT_EQ(PlayerController::dir, -1);
    frames(5);
    // Reversing makes the base time run down instead of up, so the figure goes back over the same
    // path without a jump.
    EXPECT_LT(PlayerController::rotationBaseTime, t);
    key("Space");
    EXPECT_EQ(PlayerController::dir, 1);
}

TEST_F(OrbitScene, MissilesFlyOnceTheRunHasStarted) {
    open();
    tap("tap_area");
    // The extra 0.1 s leaves room for the first missile to appear after a full interval.
    seconds(orbit_rules::missile_interval(1) + 0.1);
    engine::GameObject* m = engine.find_any("Missile");
    ASSERT_NE(m, nullptr);
    const engine::Vec3 a = m->position();
    frames(1);
    const engine::Vec3 b = m->position();
    EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), orbit_rules::missile_step(1), 1e-4f)
        << "a fixed step a frame";
}

TEST_F(OrbitScene, CoinsTheFigureTouchesAreTaken) {
    open();
    clear_the_start();
    tap("tap_area");
    onto_the_figure(5, 6);
    frames(2);
    EXPECT_EQ(GameController::totalGatheredCoin, 2);
    // 28, not 26: the two coins moved away by clear_the_start are still to be gathered.
    EXPECT_EQ(GameController::remainingCoins, 28);
    EXPECT_EQ(engine.find_any("Coin-5"), nullptr);
    EXPECT_EQ(text("score_text"), "2");
}

TEST_F(OrbitScene, AHitEndsTheRunAndPaysTheGatheredCoinsAndTheLevel) {
    open(3, 37);
    clear_the_start();
    tap("tap_area");
    // Put there after the tap, because the hit has to fall within a started run.
    missile_on_the_figure();
    frames(2);
    EXPECT_TRUE(GameController::isGameOver);
    // The keys go back to a first run within two frames of the hit, well before the panel shows.
    // The score of 37 checked further down therefore can't come from the stored total.
    EXPECT_EQ(stored("GameLevel"), 1);
    EXPECT_EQ(stored("TotalGatheredCoin"), 0);
    // Only the renderer is switched off. The figure object stays, and its position is still read
    // after the game over.
    EXPECT_FALSE(figure().get_component<engine::MeshRenderer3D>()->enabled());
    EXPECT_NE(engine.find_any("ExplosionFx"), nullptr);
    EXPECT_FALSE(is_shown("game_over_panel"));
    seconds(0.8);
    ASSERT_TRUE(is_shown("game_over_panel"));
    EXPECT_TRUE(is_shown("new_game"));
    EXPECT_TRUE(is_shown("logo_card"));
    // The title card shows whole, above the result's card rather than peeking out from behind it.
    auto edge = [&](const char* name, bool top) {
        const engine::GameObject& o = *engine.find_any(name);
        // The corners are taken to world space so that the two cards can be compared whatever
        // their parents are. The lower edge of one must lie above the upper edge of the other.
        return o.world_transform().apply(top ? o.rect_max() : o.rect_min()).y;
    };
    EXPECT_GT(edge("logo_card", false), edge("result_card", true));
    EXPECT_EQ(text("gameOverScoreText"), "37");
    // 36 + 6 raw coins, with the level bonus of level 10.
    EXPECT_EQ(text("gameOverCoinText"), "47");
    EXPECT_EQ(static_cast<int>(logo::coin), 147);

    // The figure stands still and taps do nothing more.
    const engine::Vec3 at = figure().position();
    tap("tap_area");
    // Long enough for four missiles at level 3's interval of 0.5 s, and for a second payout to
    // show in the purse.
    seconds(2);
    EXPECT_EQ(figure().position(), at);
    EXPECT_EQ(engine.find_any("Missile"), nullptr);
    EXPECT_EQ(static_cast<int>(logo::coin), 147);
}

TEST_F(OrbitScene, TheExplosionPlaysItsSheetTileByTileAndGoesWithTheLastTile) {
    open();
    clear_the_start();
    tap("tap_area");
    missile_on_the_figure();
    engine::GameObject* fx = nullptr;
    // One frame at a time, so that the hit time taken below is at most a frame later than the
    // explosion's start.
    for (int frame = 0; frame < 5 && !fx; ++frame) {
        frames(1);
        fx = engine.find_any("ExplosionFx");
    }
    ASSERT_NE(fx, nullptr);
    const double hit = engine.clock().time();
    // Sixteen tiles a second of a sheet four across and three down, row by row from the top left.
    const struct {
        // Each tile lasts 0.0625 s. At 0.35 s, 5.6 tiles have passed, so tile 5 shows, counted
        // from 0: column 1, row 1, corner (0.25, 1/3). The times lie far enough inside their tiles
        // that stopping one 0.02 s frame late still reads the same tile.
        double after;
        engine::Vec2 top_left;
    } tiles[] = {{0.03, {0, 0}}, {0.1, {0.25f, 0}}, {0.35, {0.25f, 1 / 3.0f}}, {0.66, {0.5f, 2 / 3.0f}}};
    for (const auto& tile : tiles) {
        while (engine.clock().time() < hit + tile.after) frames(1);
        // Checked by name before fx is used, because the pointer is good only while the explosion
        // exists.
        ASSERT_NE(engine.find_any("ExplosionFx"), nullptr) << tile.after;
        const engine::Vec2 corner = fx->get_component<engine::MeshRenderer3D>()->mesh.uvs[0];
        EXPECT_FLOAT_EQ(corner.x, tile.top_left.x) << tile.after;
        EXPECT_FLOAT_EQ(corner.y, tile.top_left.y) << tile.after;
    }
    while (engine.clock().time() < hit + 0.75) frames(1);
    EXPECT_EQ(engine.find_any("ExplosionFx"), nullptr) << "the twelfth tile is the last";
}

TEST_F(OrbitScene, TheLastCoinClearsTheLevelAndTheNextLevelGoesOn) {
    open();
    clear_the_start();
    tap("tap_area");
    onto_the_figure(1, 30);
    frames(2);
    // Clearing the level stores the next level and the running total at once, here 0 + 30.
    EXPECT_EQ(stored("GameLevel"), 2);
    EXPECT_EQ(stored("TotalGatheredCoin"), 30);
    frames(40);
    EXPECT_EQ(text("level_text"), "2");
    EXPECT_EQ(text("score_text"), "30");
    // The new level waits for its own tap, with a full set of coins and the total carried over.
    EXPECT_FALSE(GameController::isGameStarted);
    EXPECT_EQ(GameController::remainingCoins, 30);
    EXPECT_NE(engine.find_any("Coin-30"), nullptr);

    // Ten more coins and a hit on level 2: 40 + 4 raw coins.
    clear_the_start();
    tap("tap_area");
    // Coins 2 to 11 are ten that clear_the_start left in place, which takes the total from 30 to
    // 40.
    onto_the_figure(2, 11);
    frames(2);
    missile_on_the_figure();
    seconds(1);
    EXPECT_EQ(text("gameOverScoreText"), "40");
    EXPECT_EQ(text("gameOverCoinText"), "49");
}

TEST_F(OrbitScene, AHitInTheStepOfTheLastCoinIsAGameOver) {
    open(2, 30);
    clear_the_start();
    tap("tap_area");
    // Every coin and the missile meet the figure in the same physics step, so clearing the level
    // and losing the run compete. Losing must win: level 1 and 0 coins are stored, not level 3 and
    // 60.
    onto_the_figure(1, 30);
    missile_on_the_figure();
    frames(2);
    EXPECT_TRUE(GameController::isGameOver);
    seconds(1);
    EXPECT_TRUE(is_shown("game_over_panel"));
    EXPECT_EQ(stored("GameLevel"), 1);
    EXPECT_EQ(stored("TotalGatheredCoin"), 0);
    // The thirty coins of that step still count in the result: 30 stored + 30 taken.
    EXPECT_EQ(text("gameOverScoreText"), "60");
}

TEST_F(OrbitScene, AMissileThatTouchesACoinFliesOnAndGoesTwoSecondsLater) {
    open();  // not started: the figure waits at the top and the launcher holds its fire
    auto& launcher = *engine.find_any("Launcher")->get_component<LauncherController>();
    engine::GameObject& m = engine.instantiate(launcher.missile, engine.find_any("orbit_world"));
    // Coin 15 lies about 173 degrees round, almost opposite the waiting figure, so the missile
    // meets the coin and not the figure.
    m.set_position(engine.find_any("Coin-15")->position());
    frames(3);
    ASSERT_NE(engine.find_any("Missile"), nullptr);
    EXPECT_NE(engine.find_any("Coin-15"), nullptr);
    const engine::Vec3 a = m.position();
    frames(1);
    EXPECT_NE(m.position(), a) << "it flies on";
    // Four frames and 1.7 s make 1.78 s since the missile was placed, just short of two seconds.
    // The 0.4 s that follow bring it to 2.18 s, just past them.
    seconds(1.7);
    EXPECT_NE(engine.find_any("Missile"), nullptr);
    seconds(0.4);
    EXPECT_EQ(engine.find_any("Missile"), nullptr) << "gone two seconds after the coin";
    EXPECT_NE(engine.find_any("Coin-15"), nullptr);
    // A missile's touch must neither take the coin nor lower the count, or a level could be
    // cleared without the figure.
    EXPECT_EQ(GameController::remainingCoins, 30);
}

TEST_F(OrbitScene, LeavingMidLevelResumesItAndStrangeKeysAreBounded) {
    open(4, 90);
    clear_the_start();
    tap("tap_area");
    onto_the_figure(1, 3);
    frames(2);
    tap("tap_area");
    EXPECT_EQ(stored("GameLevel"), 4) << "nothing is stored in the middle of a level";
    EXPECT_EQ(stored("TotalGatheredCoin"), 90);
    open(4, 90);
    EXPECT_EQ(text("level_text"), "4");
    // The three coins taken before leaving are lost: the score is back at the stored 90, not 93.
    EXPECT_EQ(text("score_text"), "90");

    // Negative keys are raised to the lowest values allowed, level 1 and 0 coins, before they
    // reach the screen.
    open(-7, -3);
    engine.prefs().set_int("PlayerImageId", 99);
    EXPECT_EQ(text("level_text"), "1");
    EXPECT_EQ(text("score_text"), "0");
    open(2);
    engine.prefs().set_int("PlayerImageId", 99);
    open(2);
    EXPECT_TRUE(figure().get_component<engine::MeshRenderer3D>()->sprite) << "the first image";
}

}  // namespace
