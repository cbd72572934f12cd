/*
 * Checks the cup game's rules as plain functions, with no scene or engine: the turn of a swing, a
 * cup's size and look, and the pay.
 */
#include "minigames/ice_cup/ice_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(IceRules, ASwingTurnsOnTheStepThatReachesALimit) {
    // With left set x grows: 2.46 + 0.05 = 2.51 passes the limit and is kept, not cut back, and
    // the flag turns for the next step.
    ice_rules::Swing at{2.46f, true};
    at = ice_rules::swing(at, 0.05f);
    EXPECT_FLOAT_EQ(at.x, 2.51f);
    EXPECT_FALSE(at.left);
    at = ice_rules::swing(at, 0.05f);
    EXPECT_FLOAT_EQ(at.x, 2.46f);
    at = ice_rules::swing({-2.46f, false}, 0.05f);
    EXPECT_TRUE(at.left);
}

TEST(IceRules, CupsShrinkWithTheScoreTheyAreMadeAt) {
    const std::pair<int, float> table[] = {{0, 1.0f},  {9, 1.0f},  {10, 0.9f}, {19, 0.9f}, {20, 0.8f},
                                           {30, 0.7f}, {39, 0.7f}, {40, 0.6f}, {99, 0.6f}};
    for (auto [score, scale] : table) EXPECT_FLOAT_EQ(ice_rules::cup_scale(score, 1.0f), scale) << score;
}

TEST(IceRules, ThePlainCupIsTheCommonestLook) {
    const int looks[] = {2, 2, 2, 2, 2, 2, 1, 1, 0, 0};
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(ice_rules::cup_look(draw), looks[draw]) << draw;
}

TEST(IceRules, EachLandingIsWorthEightAndAHalfCoinsRoundedDown) {
    EXPECT_EQ(ice_rules::raw_coins(0), 0);
    // 3 * 8.5 = 25.5 pays 25.
    EXPECT_EQ(ice_rules::raw_coins(3), 25);
    EXPECT_EQ(ice_rules::raw_coins(4), 34);
}

}  // namespace
