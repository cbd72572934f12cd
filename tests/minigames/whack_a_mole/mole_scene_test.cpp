// The whack-a-mole played in its own scene: taps on the named moles, the clock, queued draws.
#include <gtest/gtest.h>

#include "core/SceneIndex.h"
#include "core/logo.h"
#include "core/message_table.h"
#include "engine/ui/Image.h"
#include "minigames/whack_a_mole/WhackAMoleScene.h"
#include "minigames/whack_a_mole/mole.h"
#include "tests/minigames/support/MiniGameTest.h"
#include "tests/support/CrashPoints.h"
#include "tests/support/TempFolder.h"

namespace {

class MoleScene : public MiniGameTest {
  protected:
    // The game with its first mole queued into hole 1, plain or with a bomb, rising slowly.
    void play(int best, bool bomb = false) {
        open_game(scene_index::whack_a_mole, "mole", build_whack_a_mole_scene, [this, best, bomb] {
            logo::game_mole = best;
            logo::coin = 100;
            // The draws are taken in the order hole, bomb, rise. Draw 0 is the hole object named
            // "1", and a bomb needs a draw below 30, so 10 gives one and 50 does not.
            engine.random().queue_next(0);
            engine.random().queue_next(bomb ? 10 : 50);
            engine.random().queue_next(0);  // a slow rise: up from 0.72 s
        });
    }
    // Longer than a whole round, so the game is over afterwards from whatever point this is
    // called.
    void run_out() { seconds(32); }
};

TEST_F(MoleScene, AHitScoresAndTapsAfterGameOverPayNothing) {
    play(0);
    // Just past the 0.72 s at which a slow mole is up, so the tap can hit it.
    seconds(0.75);
    ASSERT_TRUE(is_shown("1"));
    tap("1");
    EXPECT_EQ(text("score_txt"), "10");
    run_out();
    ASSERT_TRUE(is_shown("game_over_panel"));
    EXPECT_EQ(text("gameOverScoreText"), "10");
    EXPECT_EQ(logo::game_mole, 10);
    const int paid = logo::coin;
    EXPECT_GT(paid, 100);
    auto& game = *engine.find_any("mole")->get_component<mole>();
    engine::GameObject& hole = *engine.find_any("1");
    // The hole is shown by hand and the click handed straight to the game, so the refusal has to
    // come from the finished game and not from a hidden mole.
    hole.set_active(true);
    game.mole_click(hole);
    EXPECT_EQ(game.score(), 10);
    EXPECT_EQ(logo::coin, paid);
}

TEST_F(MoleScene, ABombCostsTimeNotPointsAndAnEqualScoreIsNoNewBest) {
    play(0, true);
    seconds(0.75);
    tap("1");
    auto& game = *engine.find_any("mole")->get_component<mole>();
    EXPECT_EQ(game.score(), 0);
    // The clock alone takes far less than a tenth of the bar in this time, so a fill below 0.9
    // shows the bomb's cost.
    EXPECT_LT(engine.find_any("time_fill")->get_component<engine::Image>()->fill_amount, 0.9f);
    run_out();
    EXPECT_TRUE(game.over());
    EXPECT_EQ(logo::game_mole, 0) << "0 is not above the best of 0";
}

TEST_F(MoleScene, TheOfferPressedOfflineSaysSoWithTheNetworkMessage) {
    play(0);
    run_out();
    ASSERT_TRUE(is_shown("video_btn"));
    fakes.network->set_online(false);
    tap("video_btn");
    ASSERT_TRUE(is_shown("message_box"));
    EXPECT_EQ(text("message_text"), std::string(*message_table::text(10, logo::language)));
    EXPECT_EQ(new_log("message "), std::vector<std::string>{"message 10"});
    EXPECT_TRUE(is_shown("video_btn")) << "the offer stays for a later press";
}

TEST_F(MoleScene, AGameKilledAtAnyCommitOfItsResultKeepsAllOfItOrNone) {
    play(0);
    a_result_writes_every_key();
    seconds(0.75);
    tap("1");
    // Stops shortly before the round ends, so the result is written inside run_out, where the
    // kills take place.
    seconds(29);
    TempFolder crashes;
    const int commits =
        crash_points::kill_at_each_commit(crashes.path(), result_keys("Game_mole"), [&] { run_out(); });
    // With no commit there would be no kill, and the test would prove nothing.
    EXPECT_GE(commits, 1);
}

}  // namespace
