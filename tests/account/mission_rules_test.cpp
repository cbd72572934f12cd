// The daily missions' rules: the draw table, the day a mission belongs to, and the line texts.
#include <gtest/gtest.h>

#include "account/MissionRules.h"

using mission_rules::draw_for;
using mission_rules::drawn_today;
using mission_rules::task_text;

// Each roll is drawn once for a dog (true) and once for a cat (false). Rolls 8 and 9 are the ones
// that depend on the pet: 8 changes both kind and range, from training 3 to 10 to fish 2 to 4,
// while 9 changes the kind and keeps 2 to 5.
TEST(MissionRules, EachRollGivesItsKindAndCountRangeAndRollEightDiffersByPet) {
    struct Case {
        int roll;
        const char* dog_kind;
        const char* cat_kind;
        int dog_low, dog_high, cat_low, cat_high;
    };
    const Case cases[] = {
        {1, "food", "food", 2, 3, 2, 3},
        {2, "play", "play", 2, 4, 2, 4},
        {3, "biscuit", "biscuit", 2, 4, 2, 4},
        {4, "takeawalk", "takeawalk", 1, 4, 1, 4},
        {5, "game", "game", 3, 10, 3, 10},
        {6, "shower", "shower", 1, 2, 1, 2},
        {7, "poo", "poo", 2, 5, 2, 5},
        {8, "training", "fish", 3, 10, 2, 4},
        {9, "multi_run", "multi_bak", 2, 5, 2, 5},
    };
    for (const Case& c : cases) {
        // Every row runs through the same assertions, so the trace tells which roll failed.
        SCOPED_TRACE(c.roll);
        const auto dog = draw_for(c.roll, true);
        const auto cat = draw_for(c.roll, false);
        EXPECT_EQ(dog.kind, c.dog_kind);
        EXPECT_EQ(cat.kind, c.cat_kind);
        EXPECT_EQ(dog.lowest, c.dog_low);
        EXPECT_EQ(dog.highest, c.dog_high);
        EXPECT_EQ(cat.lowest, c.cat_low);
        EXPECT_EQ(cat.highest, c.cat_high);
    }
}

// Stamps read year-month-day-hour-minute-second. The date part decides, not the time that has
// passed: nearly 24 hours apart on March 1 is the same day, and one second later, at midnight, is
// not.
TEST(MissionRules, AMissionBelongsToItsCalendarDate) {
    EXPECT_TRUE(drawn_today("2026-03-01-00-10-00", "2026-03-01-23-59-59"));
    EXPECT_FALSE(drawn_today("2026-03-01-00-10-00", "2026-03-02-00-00-00"));
    EXPECT_FALSE(drawn_today("2025-12-31-23-00-00", "2026-01-01-01-00-00")) << "a new year is a new day";
    EXPECT_FALSE(drawn_today("2025-03-01-10-00-00", "2026-03-01-10-00-00")) << "same day of another year";
    // An empty stamp counts as not today, and so does a bare date without its time, even when that
    // date matches.
    EXPECT_FALSE(drawn_today("", "2026-03-01-10-00-00"));
    EXPECT_FALSE(drawn_today("2026-03-01", "2026-03-01-10-00-00"));
}

// The arguments are the kind, whether the pet is a dog, the count and the language.
TEST(MissionRules, LinesFollowTheLanguageAndThePet) {
    EXPECT_EQ(task_text("game", true, 3, "English"), "Playing game 3 times.");
    EXPECT_EQ(task_text("shower", false, 2, "English"), "Giving cat a bath 2 times.");
    EXPECT_EQ(task_text("shower", true, 2, "English"), "Giving dog a bath 2 times.");
    EXPECT_EQ(task_text("multi_bak", false, 4, "English"), "Pet Sports4 times.");
    EXPECT_EQ(task_text("food", true, 2, "Korean"), "사료 2번 주세요.");
    EXPECT_EQ(task_text("training", true, 5, "Japanese"), "訓練を5 藩してください。");
    EXPECT_EQ(task_text("poo", true, 2, "Thai"), "กรุณาเก็บอุจจาระ2ครั้ง");
    // A language without lines of its own, here German, gets the English line. The finished
    // mission's line shows no number, so its count of -1 never reaches the text.
    EXPECT_EQ(task_text("success", true, -1, "German"), "You have completed today's mission.");
    EXPECT_EQ(task_text("", true, 0, "English"), "") << "no kind leaves the line as it is";
    EXPECT_EQ(mission_rules::no_pet_text(false, "Japanese"), "猫がありません。");
    EXPECT_EQ(mission_rules::no_pet_text(true, "English"), "You don't have dog");
}
