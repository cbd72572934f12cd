// The numbers of a race: its pay by level and outcome, its clock label, the computer's skins.
#include <gtest/gtest.h>

#include "race/RaceRules.h"

using race_rules::Outcome;

// Calls the race_rules functions with plain values and compares the numbers and texts they return;
// no scene or engine takes part.
TEST(RaceRules, CoinsByLevelRoundHalfToEvenAndADrawPaysTheLoss) {
    struct Row {
        int level, win, lose;
    };
    // The level 10 row tells half-to-even from half-up: a bonus of 11.0% makes 350 into 388.5 and
    // 150 into 166.5, which become 388 and 166, not 389 and 167.
    for (const Row& row :
         {Row{0, 350, 150}, Row{1, 354, 152}, Row{5, 369, 158}, Row{10, 388, 166}, Row{42, 512, 219}}) {
        EXPECT_EQ(race_rules::coins(row.level, Outcome::win), row.win) << row.level;
        EXPECT_EQ(race_rules::coins(row.level, Outcome::lose), row.lose) << row.level;
        EXPECT_EQ(race_rules::coins(row.level, Outcome::draw), row.lose) << row.level;
    }
    EXPECT_EQ(race_rules::experience(2, Outcome::win), 10);
    EXPECT_EQ(race_rules::experience(1, Outcome::draw), 2);
    EXPECT_EQ(race_rules::level_bonus_text(10), "11.0%");
}

TEST(RaceRules, ClockLabelTruncatesTheFloatSum) {
    float time = 0;
    for (int step = 1; step <= 100; ++step) {
        time += 0.01f;
        // Ten additions of 0.01f end a little below 0.1, so cutting gives 0.09 where rounding
        // would give 0.10.
        if (step == 10) {
            EXPECT_EQ(race_rules::clock_text(time), "0.09");
        }
    }
    EXPECT_EQ(race_rules::clock_text(time), "0.99");
    EXPECT_EQ(race_rules::clock_text(12.34f), "12.34");
    EXPECT_EQ(race_rules::clock_text(0), "0");
}

TEST(RaceRules, StarsAndSkins) {
    EXPECT_EQ(race_rules::next_star(-5), 6);
    EXPECT_EQ(race_rules::next_star(0), 1);
    EXPECT_EQ(race_rules::ai_skin(3), 3);
    EXPECT_EQ(race_rules::ai_skin(7), 32);
    EXPECT_TRUE(race_rules::is_staff("GM다온"));
    EXPECT_FALSE(race_rules::is_staff("Bori"));
}
