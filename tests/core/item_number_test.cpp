// Item ids and picture names read back as catalog indexes, with a bound on what the stored text holds.
#include "core/item_number.h"

#include <gtest/gtest.h>

TEST(ItemNumber, ReadsTheDigitsOfAnIdWithinABound) {
    const struct {
        const char* text;
        int index;
    } cases[] = {
        {"food_3", 3},
        {"biscuit_12", 12},
        {"food", 0},
        {"", 0},
        {"food_1000000", 1000000},
        {"food_1000001", -1},
        {"food_99999999999", -1},
        {"biscuit_99999999999999999999", -1},
        {"food_-3", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(item_number(c.text), c.index) << c.text;
}
