/*
 * Checks the level bonus on coins: the amount paid, its label, and coin_sum, which joins the two.
 * The bonus is 1.1% per level, so exact halves are common and the rounding decides the payment.
 */
#include "minigames/frame/coin_calculate.h"

#include <gtest/gtest.h>

#include "core/logo.h"
#include "engine/ui/Text.h"
#include "tests/minigames/support/MiniGameTest.h"

namespace {

struct BonusCase {
    int level;
    int raw;
    int paid;
};

// The single-precision steps and the halves to even decide these; a double-precision sum, or halves
// rounded up, pays differently at 10/50, 20/25, 5/100 and 1/500.
const BonusCase bonus_cases[] = {
    {0, 77, 77},   {10, 100, 111}, {42, 1000, 1462}, {10, 50, 56}, {20, 25, 30},
    {5, 100, 105}, {1, 500, 506},  {7, 0, 0},        {42, 3, 4},
};

TEST(CoinCalculate, AddsTheLevelBonusInSinglePrecisionWithHalvesToEven) {
    for (const BonusCase& c : bonus_cases) {
        // At level 10, 50 coins come to 55.5 and pay 56; at level 20, 25 come to 30.5 and pay 30,
        // the even neighbour in both cases.
        EXPECT_EQ(coin_calculate::with_bonus(c.raw, static_cast<float>(c.level)), c.paid)
            << "level " << c.level << ", " << c.raw << " raw coins";
    }
}

TEST(CoinCalculate, ShowsTheBonusWithOneDecimal) {
    EXPECT_EQ(coin_calculate::bonus_text(0), "0.0%");
    EXPECT_EQ(coin_calculate::bonus_text(3), "3.3%");
    EXPECT_EQ(coin_calculate::bonus_text(20), "22.0%");
    EXPECT_EQ(coin_calculate::bonus_text(42), "46.2%");
}

class CoinSum : public MiniGameTest {};

TEST_F(CoinSum, ReadsTheHouseholdLevelAndWritesItsBonusLabel) {
    engine.open_scene_now(0);
    logo::level = 10;
    engine::Text label;
    // The level is not passed in: coin_sum reads it from logo and fills the label as it computes.
    EXPECT_EQ(coin_calculate::coin_sum(50, label), 56);
    EXPECT_EQ(label.text, "11.0%");
    EXPECT_FLOAT_EQ(coin_calculate::level(), 10.0f);
}

}  // namespace
