/*
 * Checks the deal as a plain function and then plays the card scene through taps and simulated
 * time. The fixture queues the random draws before the scene opens, so that the tests know which
 * cards match. Tests set the time bar directly to reach an ending quickly, and read the results
 * from the labels and from the shared values in logo.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/SceneIndex.h"
#include "core/logo.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "minigames/card_match/CardMatchScene.h"
#include "minigames/card_match/card_deal.h"
#include "minigames/card_match/card_game.h"
#include "tests/minigames/support/MiniGameTest.h"

namespace {

// The layout has one size for all levels, so positions past the level's own cards must hold -1. A
// count of two per picture also fails if a later picture overwrites an earlier one.
TEST(CardDeal, EveryPictureOfTheLevelLiesOnExactlyTwoOfItsCards) {
    engine::Random random(11);
    for (const CardLevel& level : card_levels) {
        CardLayout layout = deal_pictures(level, random);
        std::map<int, int> count;
        for (int position = 0; position < level.cards; ++position) ++count[layout[position]];
        EXPECT_EQ(count.size(), static_cast<size_t>(level.pairs));
        for (auto [picture, copies] : count) {
            EXPECT_GE(picture, 0);
            EXPECT_EQ(copies, 2) << "picture " << picture;
        }
        EXPECT_TRUE(std::all_of(layout.begin() + level.cards, layout.end(), [](int p) { return p == -1; }));
    }
}

TEST(CardDeal, ATakenPositionIsDrawnAgain) {
    engine::Random random;
    // Picture 0 first at 3; picture 1 draws 3 (taken) and then 5.
    for (int draw : {3, 3, 5, 0, 1, 2, 4, 6, 7, 8, 9, 10, 11}) random.queue_next(draw);
    CardLayout layout = deal_pictures(card_levels[0], random);
    EXPECT_EQ(layout[3], 0);
    EXPECT_EQ(layout[5], 1);
    EXPECT_EQ(layout[11], 5);
}

class CardMatch : public MiniGameTest {
  protected:
    void SetUp() override {
        // Picture k on cards k and k + 6.
        for (int position = 0; position < 12; ++position) engine::game_random().queue_next(position);
        open_game(scene_index::card_match, "card_game", build_card_match_scene, [] {
            logo::level = 5;
            logo::coin = 100;
            logo::game_card = 30;
        });
        // Waits until the deal is over, because cards ignore taps before that.
        seconds(3);
    }
    card_game& game() { return *shown("card_game")->get_component<card_game>(); }
    float fill() { return shown("time_fill")->get_component<engine::Image>()->fill_amount; }
};

TEST_F(CardMatch, NoCardTakesTapsWhileTheDealRuns) {
    // Opens the scene anew and stops after ten frames, in the middle of the deal. A temp_card_1 of
    // -1 means that no card has been picked.
    open_game(scene_index::card_match, "card_game", build_card_match_scene);
    frames(10);
    tap("0");
    EXPECT_EQ(game().temp_card_1, -1);
}

TEST_F(CardMatch, AFoundPairWithAFullBarLeavesItFull) {
    game().time_fill->fill_amount = 1;
    tap("2");
    tap("8");
    EXPECT_EQ(text("score_txt"), "10");
    EXPECT_FLOAT_EQ(fill(), 1);
}

TEST_F(CardMatch, AWrongPairAtThreeHundredthsEmptiesTheBarAndEndsTheGameAtTheNextStep) {
    // Cards 0 and 1 hold different pictures. The penalty is larger than what is left, so the bar
    // must stop at 0 instead of going negative.
    game().time_fill->fill_amount = 0.03f;
    tap("0");
    tap("1");
    EXPECT_FLOAT_EQ(fill(), 0);
    seconds(0.5);
    EXPECT_TRUE(is_shown("game_over_panel"));
}

TEST_F(CardMatch, ClearingLevelZeroDealsSixteenCardsWithoutRefillingTheBar) {
    game().time_fill->fill_amount = 0.5f;
    for (int k = 0; k < 6; ++k) {
        tap(std::to_string(k));
        tap(std::to_string(k + 6));
    }
    EXPECT_EQ(game().level, 1);
    EXPECT_EQ(text("score_txt"), "60");
    EXPECT_TRUE(is_shown("15"));
    EXPECT_FALSE(is_shown("16"));
    // Six pairs lift the bar from 0.5 to about 0.8, or 0.05 a pair. The tolerance covers the time
    // that runs during the taps; a refill for the new level would show as a full bar.
    EXPECT_NEAR(fill(), 0.8f, 0.02f);
}

TEST_F(CardMatch, GameOverPaysOnceAndIgnoresLaterTaps) {
    tap("0");
    tap("6");
    tap("1");
    tap("7");
    tap("2");
    tap("8");
    // Level 5 adds 5.5%: 33 * 1.055 = 34.815, paid as 35, so 100 coins become 135.
    game().time_fill->fill_amount = 0.01f;
    seconds(1);
    ASSERT_TRUE(is_shown("game_over_panel"));
    // 30 points: 33 raw coins, 34.815 with level 5's bonus.
    EXPECT_EQ(text("gameOverCoinText"), "35");
    EXPECT_EQ(logo::coin, 135);
    // An equal score keeps the best.
    EXPECT_EQ(logo::game_card, 30);
    // Cards 3 and 9 are a true pair and would score 10 if the ended game still took them. The
    // handler is called directly, so the check does not depend on whether a tap can reach the
    // cards.
    game().click_btn(*shown("3"));
    game().click_btn(*shown("9"));
    seconds(1);
    EXPECT_EQ(text("score_txt"), "30");
    EXPECT_EQ(logo::coin, 135);
}

TEST_F(CardMatch, AHigherScoreReplacesTheBest) {
    for (int k = 0; k < 4; ++k) {
        tap(std::to_string(k));
        tap(std::to_string(k + 6));
    }
    game().time_fill->fill_amount = 0.01f;
    seconds(1);
    EXPECT_EQ(logo::game_card, 40);
}

}  // namespace
