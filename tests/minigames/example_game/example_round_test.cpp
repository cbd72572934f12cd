/*
 * Tests the rules of the example game without a scene: a round counts taps and seconds, and it
 * ends with the last second.
 */
#include "minigames/example_game/example_round.h"

#include <gtest/gtest.h>

namespace example_rules {
namespace {

TEST(ExampleRound, TapsScoreUntilTheLastSecondIsGoneAndThenNothingDoes) {
    ExampleRound round;
    EXPECT_TRUE(round.tap());
    // Stops one second short, so the next call is the one that ends the round. Only that call
    // returns true, which lets a caller pay exactly once.
    for (int second = 1; second < play_seconds; ++second) EXPECT_FALSE(round.second_gone()) << second;
    EXPECT_TRUE(round.tap());
    EXPECT_TRUE(round.second_gone()) << "the tenth second ends the game";
    EXPECT_TRUE(round.over());
    EXPECT_FALSE(round.tap());
    EXPECT_FALSE(round.second_gone()) << "an ended game ends once";
    EXPECT_EQ(round.score(), 2 * tap_points);
    EXPECT_EQ(round.seconds_left(), 0);
}

TEST(ExampleRound, OnlyAHigherScoreIsANewBestAndEachTapIsACoin) {
    ExampleRound round;
    for (int k = 0; k < 3; ++k) round.tap();
    const struct {
        int best;
        bool beaten;
    } cases[] = {{0, true}, {29, true}, {30, false}, {31, false}};
    // Three taps make 30 points, so a best of 29 is beaten and an equal 30 is not. Nine points are
    // no full ten and give no coin.
    for (auto c : cases) EXPECT_EQ(round.beats(c.best), c.beaten) << c.best;
    EXPECT_EQ(raw_coins(round.score()), 3);
    EXPECT_EQ(raw_coins(9), 0);
}

}  // namespace
}  // namespace example_rules
