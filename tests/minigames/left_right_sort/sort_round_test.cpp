/*
 * Checks the rules of a sorting round without a scene: dealing kinds, drawing pets, scoring,
 * levels, the time bar and the pay. Queued draws in engine::Random stand in for chance where an
 * exact result is wanted, and seeds are used where a rule has to hold over many draws. A SortRound
 * keeps score and bar between calls, so the order of answers and bar steps within a test is part
 * of its case.
 */
#include "minigames/left_right_sort/sort_round.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace left_right_sort {
namespace {

TEST(SortRoundDeal, RedrawsKindsAlreadyDealtUntilAllSixAreOut) {
    engine::Random random;
    // The second 4, the third 4 and the second 1 are drawn again, so nine draws deal six kinds.
    // The empty queue afterwards shows that the last kind takes a draw of its own too.
    for (int v : {4, 4, 1, 4, 0, 5, 1, 3, 2}) random.queue_next(v);
    EXPECT_EQ(deal_kinds(random), (std::array<int, 6>{4, 1, 0, 5, 3, 2}));
    EXPECT_EQ(random.queued_count(), 0u);
}

TEST(SortRoundDeal, EverySeedDealsEachKindOnce) {
    for (uint64_t seed = 1; seed < 40; ++seed) {
        engine::Random random(seed);
        auto kinds = deal_kinds(random);
        std::sort(kinds.begin(), kinds.end());
        EXPECT_EQ(kinds, (std::array<int, 6>{0, 1, 2, 3, 4, 5})) << seed;
    }
}

TEST(SortRoundLevels, ScoreThresholds) {
    const std::pair<int, int> cases[] = {{0, 0},   {199, 0}, {200, 1},  {399, 1},  {400, 2},
                                         {799, 2}, {800, 3}, {1199, 3}, {1200, 4}, {5000, 4}};
    for (auto [score, level] : cases) EXPECT_EQ(level_for_score(score), level) << score;
}

TEST(SortRoundPets, EachDrawTakesTheKindAndSideOfItsSlot) {
    // The first three kinds are the left side's and the last three the right's. An even draw is
    // left and an odd one right, and half the draw is the place: draw 3 is right, place 1, so
    // kinds[4] = 1.
    const std::array<int, 6> kinds{5, 2, 0, 4, 1, 3};
    struct Case {
        int draw;
        int kind;
        Legend legend;
    } cases[] = {{0, 5, {"left", 0}},  {1, 4, {"right", 0}}, {2, 2, {"left", 1}},
                 {3, 1, {"right", 1}}, {4, 0, {"left", 2}},  {5, 3, {"right", 2}}};
    for (const Case& c : cases) {
        engine::Random random;
        random.queue_next(c.draw);
        QueuePet pet = draw_pet(kinds, 4, random);
        EXPECT_EQ(pet.kind, c.kind) << c.draw;
        EXPECT_EQ(pet.legend, c.legend) << c.draw;
    }
}

TEST(SortRoundPets, AtLevelZeroOnlyTheFirstKindOfEachSideComes) {
    const std::array<int, 6> kinds{0, 1, 2, 3, 4, 5};
    engine::Random random(7);
    int left = 0, right = 0;
    for (int i = 0; i < 400; ++i) {
        QueuePet pet = draw_pet(kinds, 0, random);
        ASSERT_TRUE(pet.kind == 0 || pet.kind == 3);
        (pet.legend.side == "left" ? left : right) += 1;
    }
    // An even split gives about 200 a side with a spread of 10, so 150 leaves wide room.
    EXPECT_GT(left, 150);
    EXPECT_GT(right, 150);
    // Level 0 allows draws 0 and 1, so a queued 2 is refused instead of being folded into the
    // range.
    random.queue_next(2);
    EXPECT_THROW(draw_pet(kinds, 0, random), engine::QueuedDrawOutOfRange);
}

TEST(SortRoundAnswers, FortyRightAnswersAtLevelZeroReachExactlyTwoHundredAndRevealTheSecondLeft) {
    SortRound round;
    // An answer that opens no level returns nothing. The fortieth still pays 5, as its level
    // counts from the next answer on.
    for (int i = 0; i < 39; ++i) EXPECT_EQ(round.right_answer(), std::nullopt);
    EXPECT_EQ(round.score(), 195);
    EXPECT_EQ(round.right_answer(), (Legend{"left", 1}));
    EXPECT_EQ(round.score(), 200);
    EXPECT_EQ(round.level(), 1);
    round.right_answer();
    EXPECT_EQ(round.score(), 206) << "level 1 scores 6";
    round.right_answer();
    EXPECT_EQ(round.score(), 212);
}

TEST(SortRoundAnswers, EachLevelRevealsItsLegendOnce) {
    SortRound round;
    std::vector<Legend> revealed;
    // 1300 lies past the last threshold of 1200, so the four levels are all reached on the way.
    while (round.score() < 1300) {
        if (auto legend = round.right_answer()) revealed.push_back(*legend);
    }
    EXPECT_EQ(revealed, (std::vector<Legend>{{"left", 1}, {"right", 1}, {"left", 2}, {"right", 2}}));
    int before = round.score();
    round.right_answer();
    EXPECT_EQ(round.score() - before, 9) << "level 4 scores 9";
}

TEST(SortRoundBar, RightAnswersAddTimeOnlyUpToNinetyFivePercent) {
    SortRound round;
    round.right_answer();
    EXPECT_FLOAT_EQ(round.time_fill(), 1.0f) << "a full bar gains nothing";
    // Four steps of 0.01 take the bar to 0.96. The wrong answer then costs 0.1, and from 0.86 a
    // right one adds 0.05.
    for (int i = 0; i < 4; ++i) round.bar_step();
    round.right_answer();
    EXPECT_NEAR(round.time_fill(), 0.96f, 1e-5f) << "above 0.95 nothing is added";
    round.wrong_answer();
    EXPECT_NEAR(round.time_fill(), 0.86f, 1e-5f);
    round.right_answer();
    EXPECT_NEAR(round.time_fill(), 0.91f, 1e-5f);
}

TEST(SortRoundBar, AWrongAnswerEmptiesANearlyEmptyBarAndTheNextStepEndsTheGame) {
    SortRound round;
    for (int i = 0; i < 95; ++i) ASSERT_FALSE(round.bar_step());
    EXPECT_NEAR(round.time_fill(), 0.05f, 1e-4f);
    // 0.05 - 0.1 stops at 0 instead of going below. The wrong answer doesn't end the game itself;
    // the next bar step reports the end.
    round.wrong_answer();
    EXPECT_FLOAT_EQ(round.time_fill(), 0.0f);
    EXPECT_EQ(round.score(), 0);
    EXPECT_TRUE(round.bar_step());
}

TEST(SortRoundBar, AFullBarLastsAboutTwentySecondsAtLevelZero) {
    SortRound round;
    // Counts the steps before the one that ends the game. A hundred steps of 0.01 empty the bar,
    // and one more is allowed for float rounding.
    int steps = 0;
    while (!round.bar_step()) ++steps;
    EXPECT_GE(steps, 100);
    EXPECT_LE(steps, 101);
}

TEST(SortRoundCoins, ACoinForEverySevenPoints) {
    // Whole division: 706 / 7 is 100 with 6 points left unpaid.
    const std::pair<int, int> cases[] = {{0, 0}, {6, 0}, {7, 1}, {700, 100}, {706, 100}};
    for (auto [score, coins] : cases) EXPECT_EQ(raw_coins(score), coins) << score;
}

}  // namespace
}  // namespace left_right_sort
