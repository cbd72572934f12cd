// The attendance card's rules: when it is due, each field's prize, and where a bag item goes.
#include <gtest/gtest.h>

#include <array>

#include "account/AttendanceRules.h"

using attendance::Goes;

// The calendar date decides, not the hours passed: one second across midnight makes the card due,
// while almost a whole day within one date does not. An empty last date is due at once.
TEST(AttendanceRules, TheCardIsDueOncePerCalendarDate) {
    EXPECT_TRUE(attendance::due("", "2026-03-01-10-00-00"));
    EXPECT_FALSE(attendance::due("2026-03-01-00-01-00", "2026-03-01-23-59-59"));
    EXPECT_TRUE(attendance::due("2026-03-01-23-59-59", "2026-03-02-00-00-00"));
    // Month and day both fall at the turn of the year, so the year has to weigh first in the
    // comparison.
    EXPECT_TRUE(attendance::due("2025-12-31-10-00-00", "2026-01-01-09-00-00"));
    EXPECT_FALSE(attendance::due("2026-03-02-10-00-00", "2026-03-01-10-00-00")) << "a clock set back";
}

TEST(AttendanceRules, EachFieldPaysItsPrizeAndTheVideoDoublesIt) {
    struct Case {
        int field, times;
        Goes goes;
        const char* item;
        int amount, icon;
        const char* text;
    };
    // A times of 2 stands for the doubled prize: field 3 gives 4 at times 2, so its single prize
    // is 2. Texts are compared to the letter, and the spacing differs between fields, as in
    // "500coin" and "500 coin".
    const Case cases[] = {
        {0, 1, Goes::coin, "", 500, 0, "500coin"},
        {0, 2, Goes::coin, "", 1000, 0, "1000coin"},
        {1, 2, Goes::cash_bag, "expx2", 2, 1, "expx2 x2"},
        {2, 1, Goes::coin, "", 500, 0, "500 coin"},
        {3, 2, Goes::food_bag, "food_7", 4, 2, "Kibblex4"},
        {4, 1, Goes::food_bag, "biscuit_11", 3, 3, "Bonex3"},
        {7, 1, Goes::cash_bag, "feel", 1, 4, "luxury\nheart potion x1"},
        {8, 2, Goes::cash_bag, "energy", 2, 5, "Energy drink x2"},
        {9, 2, Goes::ruby, "", 200, 6, "200 Ruby"},
        {10, 2, Goes::coin, "", 1000, 0, "1000 coin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // The two names come from the caller and appear only in the texts of the food fields, 3
        // and 4; the item ids do not depend on them.
        const auto prize = attendance::prize(c.field, c.times, "English", "Kibble", "Bone");
        EXPECT_EQ(prize.goes, c.goes);
        EXPECT_EQ(prize.item, c.item);
        EXPECT_EQ(prize.amount, c.amount);
        EXPECT_EQ(prize.icon, c.icon);
        EXPECT_EQ(prize.text, c.text);
    }
    EXPECT_EQ(attendance::prize(8, 1, "Korean", "", "").text, "에너지드링크 x1");
    // Coins and rubies in the player's language: the Korean and the Japanese card never show English.
    EXPECT_EQ(attendance::prize(0, 1, "Korean", "", "").text, "500 코인");
    EXPECT_EQ(attendance::prize(5, 2, "Japanese", "", "").text, "1000コイン");
    EXPECT_EQ(attendance::prize(9, 1, "Korean", "", "").text, "100 루비");
    // Thai has no coin or ruby word of its own here and shows the English one.
    EXPECT_EQ(attendance::prize(9, 1, "Thai", "", "").text, "100 Ruby");
}

TEST(AttendanceRules, AnItemTakesTheFirstSlotThatHoldsItOrIsEmpty) {
    // Ids and counts are parallel: slot i of one belongs to slot i of the other. Slot 1 is empty
    // and lies before slot 2, which already holds the item.
    std::array<std::string, 5> ids{"hungry", "", "expx2", "", ""};
    std::array<int, 5> counts{1, 0, 3, 0, 0};
    ASSERT_TRUE(attendance::put_in_bag(ids, counts, "expx2", 1));
    EXPECT_EQ(ids[1], "expx2") << "the empty slot before the item's own takes a new entry";
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(counts[2], 3);
    // Slot 1 now holds the item and is met first, so it grows to 1 + 2 = 3 and slot 2 is not
    // touched.
    ASSERT_TRUE(attendance::put_in_bag(ids, counts, "expx2", 2));
    EXPECT_EQ(counts[1], 3);

    // With no empty slot and no matching one, the call returns false and the bag keeps its
    // contents.
    std::array<std::string, 2> full{"hungry", "all"};
    std::array<int, 2> full_counts{1, 1};
    EXPECT_FALSE(attendance::put_in_bag(full, full_counts, "feel", 1));
    EXPECT_EQ(full[1], "all");
}
