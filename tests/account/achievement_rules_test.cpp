// The achievements' ladder: goals and rewards by level, the experience reward's share of the level's
// experience, the top level's reading of the table's last row, and the row's goal label.
#include <gtest/gtest.h>

#include <array>

#include "account/AchievementRules.h"

using achievement_rules::step;

namespace {

// The last row is no multiple of 20, so its 15% has a fraction (150.75) and shows that the share
// is truncated.
const std::array<int32_t, 4> exp_table{100, 200, 300, 1005};

}  // namespace

TEST(AchievementRules, ALadderOfThreeGoalsHasThreeLevelsThenIsComplete) {
    // The count of levels reached is also the index of the next goal: 0 reads 10, 1 reads 20, 2
    // reads 30.
    for (int reached = 0; reached < 3; ++reached) {
        const auto s = step("coin", "10/20/30", "500/1000/2000", reached, 1, exp_table);
        EXPECT_FALSE(s.complete);
        EXPECT_EQ(s.levels, 3);
        EXPECT_EQ(s.goal, 10 * (reached + 1));
    }
    EXPECT_EQ(step("ruby", "10/20/30", "5/6/7", 1, 1, exp_table).amount, 6);
    EXPECT_EQ(step("ruby", "10/20/30", "5/6/7", 1, 1, exp_table).shown, "6");
    // With 3 reached there is no fourth goal to read, so the ladder reports complete.
    EXPECT_TRUE(step("coin", "10/20/30", "500/1000/2000", 3, 1, exp_table).complete);
}

TEST(AchievementRules, AnExpRewardIsTenThenFifteenPercentOfTheLevelsExperience) {
    // This step pays 10 and shows it without a percent sign; 15% of exp_table[1] would be 30.
    EXPECT_EQ(step("exp", "1/2/3/4/5", "", 2, 1, exp_table).amount, 10);
    EXPECT_EQ(step("exp", "1/2/3/4/5", "", 2, 1, exp_table).shown, "10");
    const auto third = step("exp", "1/2/3/4/5", "", 3, 2, exp_table);
    // Level 2 reads exp_table[2], so 0.15 x 300 = 45. The label names the percentage while amount
    // holds the experience itself.
    EXPECT_EQ(third.amount, 45);
    EXPECT_EQ(third.shown, "15%");
    EXPECT_EQ(step("exp", "1/2/3/4/5", "", 4, 3, exp_table).amount, 150) << "0.15 x 1005, truncated";
}

// The level is used as the row index and held within the table: 4 and 42 both read row 3, and -1
// reads row 0, 15% of 100. An empty table has no row to hold to and gives 0.
TEST(AchievementRules, TheTopLevelReadsTheTablesLastRowNeverPastIt) {
    EXPECT_EQ(achievement_rules::exp_share(42, exp_table), 150);
    EXPECT_EQ(achievement_rules::exp_share(4, exp_table), 150);
    EXPECT_EQ(achievement_rules::exp_share(-1, exp_table), 15);
    EXPECT_EQ(achievement_rules::exp_share(42, {}), 0);
}

TEST(AchievementRules, TheGoalLabelTurnsIntoTheClaimTextOnceReached) {
    EXPECT_EQ(achievement_rules::goal_label(3, 10, "English"), "<color=#000000>3/10</color>");
    EXPECT_EQ(achievement_rules::goal_label(12, 10, "English"), "<color=#ff0000>You can get reward!</color>");
    // Reaching the goal exactly already counts, so 10 of 10 shows the claim text.
    EXPECT_EQ(achievement_rules::goal_label(10, 10, "Korean"), "<color=#ff0000>보상받으세요!</color>");
}
