/*
 * Plays the example game from the first tap to the result panel and out again. Each test starts
 * from known values for level, coins and best score, taps the target for points and lets simulated
 * seconds run the ten-second countdown. The results are then read from the panel's labels and from
 * the values the game stores.
 */
#include "minigames/example_game/example_game.h"

#include <gtest/gtest.h>

#include "core/SceneIndex.h"
#include "core/logo.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "minigames/example_game/ExampleGameScene.h"
#include "tests/minigames/support/MiniGameTest.h"

namespace {

class ExampleGame : public MiniGameTest {
  protected:
    void SetUp() override {
        open_game(scene_index::example_game, "example_game", build_example_game_scene, [] {
            // Level 10 gives a bonus of 11%. The best of 40 lies between the scores the tests
            // reach, so that 50 beats it and 40 only equals it.
            logo::level = 10;
            logo::coin = 100;
            example_game::game_example = 40;
        });
    }
};

TEST_F(ExampleGame, EachTapScoresAndMovesTheTarget) {
    // The first draw becomes the target's new x, the second its y.
    engine::game_random().queue_next(200);
    engine::game_random().queue_next(-300);
    tap("target");
    EXPECT_EQ(text("score_text"), "10");
    EXPECT_FLOAT_EQ(shown("target")->local_position().x, 200);
    EXPECT_FLOAT_EQ(shown("target")->local_position().y, -300);
}

TEST_F(ExampleGame, TheTimeUpPaysTheScoreWithTheLevelBonus) {
    // Five taps make 50 points and 5 raw coins; 5 * 1.11 = 5.55 is paid as 6, which takes 100
    // coins to 106. The checks at 9.5 and 10.5 seconds bracket the end.
    for (int k = 0; k < 5; ++k) tap("target");
    seconds(9.5);
    EXPECT_FALSE(is_shown("game_over_panel"));
    seconds(1);
    EXPECT_EQ(text("time_text"), "0");
    EXPECT_TRUE(is_shown("game_over_panel"));
    EXPECT_EQ(text("gameOverScoreText"), "50");
    EXPECT_EQ(text("coin_plus_text"), "11.0%");
    EXPECT_EQ(text("gameOverCoinText"), "6");
    EXPECT_EQ(logo::coin, 106);
    EXPECT_TRUE(is_shown("video_btn"));
    EXPECT_EQ(example_game::game_example, 50) << "50 beats the best of 40";
    EXPECT_EQ(text("best_text"), "Best 50");
}

TEST_F(ExampleGame, HelpAndPauseHoldTheCountdownAndAnEqualScoreIsNoNewBest) {
    for (int k = 0; k < 4; ++k) tap("target");
    seconds(2);
    EXPECT_EQ(text("time_text"), "8");
    tap("help");
    // Each five-second wait is there to expose a running clock: the two together would use up the
    // 8 seconds left. The final 8.1 seconds just outlast them.
    seconds(5);
    EXPECT_EQ(text("time_text"), "8");
    tap("ok");
    tap("pause");
    seconds(5);
    EXPECT_EQ(text("time_text"), "8");
    tap("play");
    seconds(8.1);
    ASSERT_TRUE(is_shown("game_over_panel"));
    EXPECT_EQ(text("gameOverScoreText"), "40");
    EXPECT_EQ(example_game::game_example, 40);
    EXPECT_EQ(text("best_text"), "Best 40");
}

TEST_F(ExampleGame, NothingScoresAfterTheEnd) {
    seconds(11);
    // Read after the ending, so the result's own payment cannot disturb the comparison.
    const int money = logo::coin;
    engine::GameObject* target = engine.find_any("target");
    // Clicks the button component itself, so the game's own state has to refuse the score and not
    // just the screen.
    target->get_component<engine::Button>()->click();
    EXPECT_EQ(text("score_text"), "0");
    EXPECT_EQ(logo::coin, money);
}

TEST_F(ExampleGame, ExitGoesHomeAndNewGameStartsAfresh) {
    tap("target");
    seconds(11);
    tap("new_game");
    seconds(1);
    EXPECT_EQ(scene(), "example_game");
    EXPECT_EQ(text("score_text"), "0");
    EXPECT_FALSE(is_shown("game_over_panel"));
    seconds(11);
    tap("exit");
    seconds(3);
    EXPECT_EQ(scene(), "home");
}

}  // namespace
