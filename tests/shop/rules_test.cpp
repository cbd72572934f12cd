// The shop's pure rules: price texts, picture scales, the display order, the lotto table, the
// double-experience countdown, the purchase questions and the bags.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "shop/rules/bag_slots.h"
#include "shop/rules/exp_countdown.h"
#include "shop/rules/group_format.h"
#include "shop/rules/lotto_table.h"
#include "shop/rules/price_order.h"
#include "shop/rules/row_look.h"
#include "shop/rules/wording.h"

using namespace shop_rules;

// Zero gives an empty text rather than "0", so a caller that must show a zero has to write it
// itself. The rows on either side of a thousand, 999 and 1500, pin where the first comma appears.
TEST(ShopRules, PricesAreGroupedAndZeroPrintsNothing) {
    const std::vector<std::pair<long long, std::string>> cases{
        {0, ""}, {7, "7"}, {999, "999"}, {1500, "1,500"}, {120000, "120,000"}, {1234567, "1,234,567"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(group_format(value), text) << value;
}

TEST(ShopRules, PicturesScaleByTheirNativeSize) {
    // Neither side decides the scale alone. At a width of 400 a height of 500 gives 0.4 and one of
    // 300 gives 0.6, and at a width of 90 the scale goes from 2 to 4 when the height falls from 90
    // to 70.
    const std::vector<std::pair<engine::Vec2, float>> cases{
        {{400, 500}, 0.4f}, {{400, 300}, 0.6f}, {{200, 200}, 1}, {{150, 130}, 1.4f},
        {{100, 100}, 2},    {{90, 90}, 2},      {{90, 70}, 4}};
    for (const auto& [size, scale] : cases)
        EXPECT_FLOAT_EQ(row_image_scale(size), scale) << size.x << "x" << size.y;
}

TEST(ShopRules, RowsAreOrderedCheapestFirstByTheFirstCheapestLeft) {
    const std::array<int32_t, 3> prices{5, 5, 1};
    // Equal prices do not keep their index order: the two fives come out as 1, then 0. A stable
    // sort would give 2, 0, 1 and fail here.
    EXPECT_EQ(price_order(prices), (std::vector<int>{2, 1, 0}));
    const std::array<int32_t, 2> toys{300, 100}, second{50, 80};
    // Each list is ordered by itself and the two orders are then taken in turn, so the result is
    // not sorted across both. The toy at index i is numbered 2i and the one of the second list 2i
    // + 1: toys give 2, 0, the second list gives 1, 3, and together they make 2, 1, 0, 3.
    EXPECT_EQ(interleaved_price_order(toys, second), (std::vector<int>{2, 1, 0, 3}));
}

TEST(ShopRules, TheLottoPaysByTheDrawsBounds) {
    using Kind = LottoPrize::Kind;
    struct Case {
        float draw;
        Kind kind;
        int amount;
        const char* potion;
        bool big;
    };
    // A bound belongs to the lower prize: a draw of 25 still pays 100 coins and 25.5 pays 500.
    // Both ends of the range, 0 and 100, have a prize. A potion carries amount 0, while coins and
    // rubies carry an empty potion name.
    const std::vector<Case> cases{
        {0, Kind::coins, 100, "", false},       {25, Kind::coins, 100, "", false},
        {25.5f, Kind::coins, 500, "", false},   {67, Kind::rubies, 5, "", false},
        {77.3f, Kind::rubies, 10, "", false},   {77.4f, Kind::potion, 0, "feel", false},
        {90, Kind::potion, 0, "energy", false}, {95, Kind::potion, 0, "all", false},
        {96, Kind::rubies, 30, "", false},      {99, Kind::rubies, 100, "", true},
        {99.5f, Kind::rubies, 500, "", true},   {100, Kind::coins, 2000, "", true},
    };
    for (const Case& c : cases) {
        const LottoPrize prize = lotto_prize(c.draw);
        EXPECT_EQ(prize.kind, c.kind) << c.draw;
        EXPECT_EQ(prize.amount, c.amount) << c.draw;
        EXPECT_EQ(prize.potion, c.potion) << c.draw;
        EXPECT_EQ(prize.big, c.big) << c.draw;
    }
}

TEST(ShopRules, TheHourCountsDownWholeMinutesAndKeepsItsSeconds) {
    struct Case {
        int64_t elapsed;
        const char* text;
        float fill;
    };
    // The text counts from 59:59, not from 60:00: after 45 minutes 20 seconds it shows 59 - 45 =
    // 14 and 59 - 20 = 39. The fill leaves the seconds out, so the same row gives 15 / 60 = 0.25.
    // An elapsed time below zero, as after a clock set back, counts as zero.
    const std::vector<Case> cases{
        {0, "59:59", 1}, {30 * 60, "29:59", 0.5f}, {45 * 60 + 20, "14:39", 0.25f}, {-90, "59:59", 1}};
    for (const Case& c : cases) {
        const ExpTick tick = exp_tick(c.elapsed);
        EXPECT_EQ(tick.text, c.text) << c.elapsed;
        EXPECT_NEAR(tick.fill, c.fill, 1e-6) << c.elapsed;
    }
}

TEST(ShopRules, TheQuestionFollowsTheLanguage) {
    EXPECT_EQ(purchase_question("Bowl", "English", false), "'Bowl'\nDo you want to buy?");
    EXPECT_EQ(purchase_question("Bowl", "Japanese", false), "'Bowl'\n購入なさいますか?");
    EXPECT_EQ(purchase_question("Bowl", "Thai", true), "'Bowl'\nต้องการซื้อหรือไม่");
    // The flag adds the particle after the closing quote in Korean only; the Thai row above passes
    // true as well and its text has no such addition.
    EXPECT_EQ(purchase_question("벽지", "Korean", true), "'벽지'로\n구매하시겠습니까?");
    EXPECT_EQ(purchase_question("카펫", "Korean", false), "'카펫'\n구매하시겠습니까?");
}

TEST(ShopRules, ABagTakesAnItemIntoItsFirstSlotOfThatIdOrEmpty) {
    std::array<std::string, 7> ids{"food_1", "", "biscuit_2", "food_2", "", "", ""};
    std::array<int, 7> counts{1, 0, 4, 3, 0, 0, 0};
    // The search stops at the first slot that is empty or has the id, whichever comes first. Slot
    // 1 is empty and lies before slot 3, so food_2 ends up in two slots and the count of slot 3
    // stays 3.
    EXPECT_TRUE(put_in_bag(ids, counts, "food_2", 2));
    EXPECT_EQ(ids[1], "food_2");
    EXPECT_EQ(counts[1], 2);
    EXPECT_EQ(counts[3], 3);
    EXPECT_TRUE(put_in_bag(ids, counts, "food_1", 5));
    EXPECT_EQ(counts[0], 6);

    std::array<std::string, 5> full{"all", "feel", "hungry", "energy", "all"};
    std::array<int, 5> held{1, 1, 1, 1, 1};
    // With no empty slot and no equal id the call returns false and must leave both arrays as they
    // were, since callers rely on the result to know whether the item was taken.
    EXPECT_FALSE(put_in_bag(full, held, "expx2", 1));
    EXPECT_EQ(full[4], "all");
    EXPECT_EQ(held, (std::array<int, 5>{1, 1, 1, 1, 1}));
}
