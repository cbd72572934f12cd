/*
 * Checks the rules of a whack-a-mole round without opening a scene: which holes a spawn pass
 * raises, how draws decide bombs and fast rises, how the time bar runs down and how a score turns
 * into coins. Draws are queued by hand in an engine::Random, so each result follows from known
 * numbers.
 */
#include "minigames/whack_a_mole/mole_round.h"

#include <gtest/gtest.h>

namespace whack_a_mole {
namespace {

// Runs one spawn pass with the given draws and busy holes. The list must hold exactly the draws
// the pass takes, since a leftover fails the check: with hole 4 busy and 4 drawn first, no second
// draw may be listed.
std::vector<int> pass(std::initializer_list<int> draws, int score,
                      std::initializer_list<int> busy_holes = {}) {
    std::array<bool, hole_count> busy{};
    for (int h : busy_holes) busy[static_cast<size_t>(h)] = true;
    engine::Random random;
    for (int d : draws) random.queue_next(d);
    auto holes = spawn_pass(busy, score, random);
    EXPECT_EQ(random.queued_count(), 0u) << "every queued draw is taken";
    return holes;
}

TEST(MoleSpawner, MolesPerPassGrowWithTheScore) {
    struct Case {
        std::initializer_list<int> draws;
        int score;
        std::initializer_list<int> busy;
        std::vector<int> holes;
    } cases[] = {
        {{4}, 0, {}, {4}},  // below 100: one mole
        {{4}, 99, {}, {4}},
        {{4, 9}, 100, {}, {4, 9}},  // from 100: a second draw
        {{4, 9}, 199, {}, {4, 9}},
        {{4, 9, 12}, 200, {}, {4, 9, 12}},  // from 200: a third
        {{4}, 0, {4}, {}},                  // a busy first hole: nothing this pass
        {{4, 9}, 250, {9}, {4}},            // a busy second hole ends the pass
        {{4, 4}, 150, {}, {4}},             // the first mole's hole is busy now
        {{4, 9, 3}, 250, {3}, {4, 9}},      // a busy third hole raises nothing more
        {{4, 9, 9}, 250, {}, {4, 9}},
    };
    for (const Case& c : cases) EXPECT_EQ(pass(c.draws, c.score, c.busy), c.holes) << c.score;
}

// Holes count from 0, so 12 is the highest draw allowed and 13 must throw.
TEST(MoleSpawner, DrawsCoverAllThirteenHoles) {
    engine::Random random;
    random.queue_next(13);
    EXPECT_THROW(spawn_pass({}, 0, random), engine::QueuedDrawOutOfRange);
    random.queue_next(12);
    EXPECT_EQ(spawn_pass({}, 0, random), std::vector<int>{12});
}

TEST(MoleDraws, BombsBelowThirtyFastRisesAboveSixtyFour) {
    const std::pair<int, bool> bombs[] = {{0, true}, {29, true}, {30, false}, {99, false}};
    for (auto [draw, bomb] : bombs) {
        engine::Random random;
        random.queue_next(draw);
        EXPECT_EQ(draw_bomb(random), bomb) << draw;
    }
    const std::pair<int, bool> rises[] = {{0, false}, {64, false}, {65, true}, {99, true}};
    for (auto [draw, fast] : rises) {
        engine::Random random;
        random.queue_next(draw);
        EXPECT_EQ(draw_fast_rise(random), fast) << draw;
    }
}

TEST(MoleRoundBar, ABombEmptiesANearlyEmptyBarWithoutTouchingTheScore) {
    MoleRound round;
    round.hit();
    // Ninety-five steps leave about five of the hundred that a full bar lasts, so the bomb costs
    // more than is left and the fill has to stop at 0.
    for (int i = 0; i < 95; ++i) ASSERT_FALSE(round.bar_step());
    round.bomb();
    EXPECT_FLOAT_EQ(round.time_fill(), 0.0f);
    EXPECT_EQ(round.score(), 10);
    EXPECT_TRUE(round.bar_step()) << "the next step ends the game";
}

TEST(MoleRoundBar, AFullBarLastsAHundredStepsOfThreeTenths) {
    MoleRound round;
    int steps = 0;
    while (!round.bar_step()) ++steps;
    // Counts the steps before the one that ends the game, with one step of slack for rounding.
    EXPECT_GE(steps, 100);
    EXPECT_LE(steps, 101);
}

TEST(MoleRoundCoins, ScoreOverOneAndAHalfCutTowardZero) {
    // 10 / 1.5 is 6.67 and pays 6, so rounding to the nearest coin would fail here.
    const std::pair<int, int> cases[] = {{0, 0}, {10, 6}, {100, 66}, {150, 100}, {20, 13}};
    for (auto [score, coins] : cases) EXPECT_EQ(raw_coins(score), coins) << score;
}

}  // namespace
}  // namespace whack_a_mole
