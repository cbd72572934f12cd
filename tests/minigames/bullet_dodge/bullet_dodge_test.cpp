/*
 * Checks the dodge game at two levels: the field's arithmetic alone, and the scene played through
 * taps and frames. The field tests feed chosen draws and points to the pure functions and compare
 * exact results. The scene tests open the game on a profile with a best of 500 and then watch the
 * shared bullet count, the clock text and the stored best.
 */
#include <gtest/gtest.h>

#include "core/SceneIndex.h"
#include "core/logo.h"
#include "engine/core/Random.h"
#include "minigames/bullet_dodge/BulletDodgeScene.h"
#include "minigames/bullet_dodge/bullet.h"
#include "minigames/bullet_dodge/bullet_field.h"
#include "tests/minigames/support/MiniGameTest.h"

namespace {

using bullet_field::Side;

TEST(BulletField, EachSideStartsOnItsOwnLine) {
    engine::Random random;
    // Each spawn_place call takes one draw, in this order. Top and down use it as x and left and
    // right as y; the other coordinate is the side's fixed line.
    for (int draw : {-650, 649, -700, 1399}) random.queue_next(draw);
    EXPECT_EQ(bullet_field::spawn_place(Side::top, random), (engine::Vec2{-650, 1200}));
    EXPECT_EQ(bullet_field::spawn_place(Side::down, random), (engine::Vec2{649, -700}));
    EXPECT_EQ(bullet_field::spawn_place(Side::left, random), (engine::Vec2{-800, -700}));
    EXPECT_EQ(bullet_field::spawn_place(Side::right, random), (engine::Vec2{800, 1399}));
    // The step is given as a speed inwards, so the right side turns 6 into -6 while the y part
    // keeps its sign.
    EXPECT_EQ(bullet_field::flight_step(Side::right, 6, -3), (engine::Vec2{-6, -3}));
}

TEST(BulletField, DragsStopOnTheBoundsAndThePetStepsBackInside) {
    EXPECT_EQ(bullet_field::drag_limit({900, 1300}), (engine::Vec2{640, 1200}));
    EXPECT_EQ(bullet_field::drag_limit({-900, -800}), (engine::Vec2{-640, -700}));
    // Unlike a drag, which stops on the bound itself, a pet past the bound is put 10 inside it:
    // 641 becomes 630 and -701 becomes -690.
    EXPECT_EQ(bullet_field::hold_inside({641, 1201}), (engine::Vec2{630, 1190}));
    EXPECT_EQ(bullet_field::hold_inside({-641, -701}), (engine::Vec2{-630, -690}));
    EXPECT_EQ(bullet_field::hold_inside({100, 100}), (engine::Vec2{100, 100}));
}

TEST(BulletField, TimeTurnsIntoCoinsAndHundredths) {
    // The fraction is cut, not rounded: 12.345 s is 1234 hundredths.
    EXPECT_EQ(bullet_field::hundredths(12.345f), 1234);
    EXPECT_EQ(bullet_field::raw_coins(12.345f), 160);
    EXPECT_EQ(bullet_field::preview_coins(12.345f), 148);
    // This point is a possible start on the left side, so it must count as within the margin;
    // otherwise a bullet could be taken back as soon as it appears.
    EXPECT_FALSE(bullet_field::past_margin({-800, 1399}));
    EXPECT_TRUE(bullet_field::past_margin({-951, 0}));
    EXPECT_TRUE(bullet_field::past_margin({0, -851}));
}

class BulletDodge : public MiniGameTest {
  protected:
    void SetUp() override {
        open_game(scene_index::bullet_dodge, "avoid", build_bullet_dodge_scene,
                  [] { logo::game_avoid = 500; });
    }
};

TEST_F(BulletDodge, NothingFliesBeforeTheStartAndPauseStopsTheClock) {
    seconds(1);
    EXPECT_EQ(text("score_txt"), "0.00");
    EXPECT_EQ(bullet::amount, 0);
    tap("start");
    seconds(0.5);
    EXPECT_GT(bullet::amount, 40);
    tap("pause");
    std::string paused = text("score_txt");
    seconds(2);
    EXPECT_EQ(text("score_txt"), paused);
}

TEST_F(BulletDodge, AStrayBulletGoesBackToThePoolSoSpawningGoesOn) {
    tap("start");
    frames(1);
    // Every bullet out of reach of the field's edge: each comes back by the margin or its flight time.
    for (engine::GameObject* b : shown("player")->get_component<bullet>()->PoolObjs_bullet)
        b->set_local_position({3000, 3000, 10});
    frames(5);
    // Both limits are needed: a high count would mean the strays were still out, and 0 would mean
    // no new bullets had followed them.
    EXPECT_LE(bullet::amount, 44);
    EXPECT_GT(bullet::amount, 0);
}

TEST_F(BulletDodge, AShortGameKeepsTheLongerBest) {
    tap("start");
    // Ends the run right after its start, so its time is far below the stored best. The panel is
    // asserted first, so the best is compared once the result is in.
    bullet::over = true;
    seconds(1);
    ASSERT_TRUE(is_shown("game_over_panel"));
    EXPECT_EQ(logo::game_avoid, 500);
}

}  // namespace
