// The tunnel game played in its scene "zigzag": the start button, taps on the field and Space, the
// help and pause windows, the wall that ends the game, the drops, the tunnel's growth and trimming,
// and the result paid through the frame.
#include <gtest/gtest.h>

#include "core/SceneIndex.h"
#include "core/logo.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/three_d/MeshRenderer3D.h"
#include "minigames/tunnel/GameManager.h"
#include "minigames/tunnel/Player.h"
#include "minigames/tunnel/TunnelScene.h"
#include "minigames/tunnel/tunnel_rules.h"
#include "tests/minigames/support/MiniGameTest.h"

namespace {

using TunnelGame::GameManager;
using State = GameManager::GameState;
using Direction = GameManager::Direction;

class TunnelScene : public MiniGameTest {
  protected:
    void open(const std::function<void()>& profile = {}) {
        open_game(scene_index::tunnel, "zigzag", build_tunnel_scene, [this, profile] {
            logo::coin = 100;
            logo::level = 10;
            if (profile) profile();
        });
    }
    GameManager& game() { return *GameManager::Instance; }
    engine::PreferenceStore& prefs() { return engine.prefs(); }
    float ball_x() { return engine.find_any("ball")->local_position().x; }
    // Plays without a tap until the ball meets the wall at the end of the first segment.
    void run_into_the_first_corner() {
        tap("start_btn");
        for (int k = 0; k < 50 * 30 && game().gameState == State::Playing; ++k) frames(1);
        ASSERT_EQ(game().gameState, State::Over);
    }
};

TEST_F(TunnelScene, TheStartScreenWaitsAndTapsChangeNothingUntilPlay) {
    open();
    EXPECT_TRUE(is_shown("start_ui"));
    EXPECT_FALSE(is_shown("game_ui"));
    EXPECT_FALSE(is_shown("game_over_panel"));
    EXPECT_EQ(game().gameState, State::Idle);
    tap("tap_area");
    seconds(1);
    EXPECT_EQ(game().playerDirection, Direction::Left);
    EXPECT_EQ(ball_x(), 0);
    EXPECT_EQ(engine.find_any("mesh")->local_position().y, 0);

    tap("start_btn");
    EXPECT_EQ(game().gameState, State::Playing);
    EXPECT_FALSE(is_shown("start_ui"));
    EXPECT_TRUE(is_shown("game_ui"));
    EXPECT_TRUE(is_shown("pause"));
}

TEST_F(TunnelScene, TheBallClimbsItsDiagonalAndATapFlipsIt) {
    open();
    tap("start_btn");
    const float x0 = ball_x(), y0 = engine.find_any("mesh")->local_position().y;
    seconds(1);
    const float climbed = y0 - engine.find_any("mesh")->local_position().y;
    EXPECT_NEAR(x0 - ball_x(), climbed, 0.01f) << "up-left: as far across as up";
    EXPECT_NEAR(climbed, 120 * TunnelGame::rules::diagonal, 3);
    EXPECT_EQ(game().CurrentScore,
              TunnelGame::rules::round_half_even(0.1f * -engine.find_any("mesh")->local_position().y));
    EXPECT_EQ(text("score_text"), std::to_string(game().CurrentScore));
    // The camera eases after the ball, a tenth of the gap a frame.
    const float camera_x = engine.find_any("Main Camera")->local_position().x;
    EXPECT_LT(camera_x, 0);
    EXPECT_GT(camera_x, ball_x());

    tap("tap_area");
    EXPECT_EQ(game().playerDirection, Direction::Right);
    const float x1 = ball_x();
    frames(5);
    EXPECT_GT(ball_x(), x1);
    key("Space");
    EXPECT_EQ(game().playerDirection, Direction::Left);
}

TEST_F(TunnelScene, TapsUnderTheWindowsOrOnTheirButtonsDoNotSteer) {
    open();
    tap("start_btn");
    tap("pause");
    EXPECT_EQ(engine.clock().time_scale(), 0);
    const float x = ball_x();
    // Beside the window, and on the window beside its buttons.
    for (engine::Vec2 at : {engine::Vec2{0, 800}, engine::Vec2{0, -800}, engine::Vec2{-380, -350}}) {
        engine.input().press(at);
        engine.step();
        engine.input().release(at);
        engine.step();
        EXPECT_EQ(game().playerDirection, Direction::Left) << at.x << " " << at.y;
    }
    key("Space");
    EXPECT_EQ(game().playerDirection, Direction::Left);
    EXPECT_EQ(ball_x(), x) << "the time stands still";
    tap("play");
    EXPECT_EQ(engine.clock().time_scale(), 1);
    EXPECT_EQ(game().playerDirection, Direction::Left) << "the window's own button";

    tap("help");
    tap("ok");
    EXPECT_EQ(game().playerDirection, Direction::Left);
    EXPECT_GT(ball_x(), x - 40) << "a few frames only";
}

TEST_F(TunnelScene, TheWallEndsTheGameAndTheResultIsPaidOnce) {
    open([this] {
        logo::game_zigzag = 2;
        prefs().set_int("TunnelGame_AverageScore", 10);
        prefs().set_int("TunnelGame_TimesPlayed", 1);
    });
    run_into_the_first_corner();
    const int score = game().CurrentScore;
    ASSERT_GT(score, 20);
    EXPECT_TRUE(is_shown("game_over_panel"));
    EXPECT_FALSE(is_shown("game_ui"));
    EXPECT_EQ(text("gameOverScoreText"), std::to_string(score));
    EXPECT_EQ(prefs().get_int("TunnelGame_TimesPlayed"), 2);
    EXPECT_EQ(prefs().get_int("TunnelGame_AverageScore"), (10 + score) / 2);
    EXPECT_EQ(static_cast<int>(logo::game_zigzag), score);
    const int coins = std::stoi(text("gameOverCoinText"));
    EXPECT_EQ(coins, static_cast<int>(std::nearbyint(1.11f * static_cast<float>(score / 3))));
    EXPECT_EQ(static_cast<int>(logo::coin), 100 + coins);

    // Over: taps and time change nothing more.
    const float x = ball_x();
    tap("tap_area");
    seconds(2);
    EXPECT_EQ(ball_x(), x);
    EXPECT_EQ(static_cast<int>(logo::coin), 100 + coins);
    EXPECT_EQ(prefs().get_int("TunnelGame_TimesPlayed"), 2);
}

TEST_F(TunnelScene, AScoreEqualToTheBestIsNoNewBest) {
    int score = 0;
    open();
    run_into_the_first_corner();
    score = game().CurrentScore;
    ASSERT_EQ(prefs().get_int("TunnelGame_AverageScore"), score) << "the first game's average is its score";
    // The same seed plays the same game again.
    engine.random().seed(7);
    open([score] { logo::game_zigzag = score; });
    run_into_the_first_corner();
    EXPECT_EQ(game().CurrentScore, score);
    EXPECT_EQ(static_cast<int>(logo::game_zigzag), score);
}

TEST_F(TunnelScene, SegmentsTakeTheirDrawnWidthAndLengthAndCarryDropsByChance) {
    open();
    GameManager& g = game();
    const size_t rows = g.tunnelVertices.size() / 4;
    EXPECT_TRUE(g.drops.empty()) << "the first segment carries no drop";
    EXPECT_EQ(g.tunnelTriangles.size(), 12 * (rows - 1));

    // A requested length at the minimum is replaced by a drawn one: width, then length.
    engine.random().queue_next(7);
    engine.random().queue_next(5);
    g.dropChance = 1;
    g.AddTunnel(g.MinTunnelLengthInPixels(), true);
    EXPECT_EQ(engine.random().queued_count(), 0u);
    EXPECT_EQ(g.tunnelSizes.back(), 7 * g.unitSize);
    ASSERT_EQ(g.drops.size(), 1u);
    // The drop lies in the corridor of the segment just closed, clear of both walls.
    const size_t n = g.tunnelVertices.size();
    const engine::Vec2 drop = g.drops[0]->game_object().position().xy();
    const engine::Vec2 left_wall = g.world_point(static_cast<int>(n - 3)),
                       right_wall = g.world_point(static_cast<int>(n - 2));
    EXPECT_GT(drop.x, std::min(left_wall.x, g.world_point(static_cast<int>(n - 7)).x) - 1e-3f);
    EXPECT_LT(drop.x, std::max(right_wall.x, g.world_point(static_cast<int>(n - 6)).x) + 1e-3f);

    // A longer request is kept, and draws the width only; no chance, no drop.
    engine.random().queue_next(6);
    g.dropChance = 0.005f;
    g.AddTunnel(g.MinTunnelLengthInPixels() + 1, true);
    EXPECT_EQ(engine.random().queued_count(), 0u);
    EXPECT_EQ(g.drops.size(), 1u);
    EXPECT_EQ(g.tunnelTriangles.size() % 12, 0u);
}

TEST_F(TunnelScene, TheTunnelGrowsAtTheTopAndIsTrimmedAtTheBottom) {
    open();
    GameManager& g = game();
    const std::vector<int> before = g.tunnelTriangles;
    const size_t rows = g.tunnelVertices.size() / 4;
    // Far enough down that row 1 has left the screen, and the top row has come down to it.
    g.UpdateTunnelPosition(2000);
    EXPECT_EQ(g.tunnelVertices.size() / 4, rows) << "one row trimmed, one added";
    ASSERT_GE(g.tunnelTriangles.size(), 12u);
    for (size_t k = 0; k + 12 < before.size(); ++k) EXPECT_EQ(g.tunnelTriangles[k], before[k + 12] - 4) << k;
    EXPECT_EQ(g.tunnelTriangles.size(), 12 * (rows - 1));
    // The mesh drawn is the lists' (and the inked edges after them).
    const engine::Mesh3D& drawn = engine.find_any("mesh")->get_component<engine::MeshRenderer3D>()->mesh;
    EXPECT_TRUE(drawn.valid());
    EXPECT_TRUE(std::equal(g.tunnelTriangles.begin(), g.tunnelTriangles.end(), drawn.triangles.begin()));
}

TEST_F(TunnelScene, ADropTouchedIsPickedUp) {
    open();
    tap("start_btn");
    GameManager& g = game();
    engine::GameObject& drop = *engine.find_any("drop_0");
    drop.set_parent(g.tunnelGameObject);
    const engine::Vec3 ball = engine.find_any("ball")->position();
    drop.set_position({ball.x - 5, ball.y + 5, 0});
    drop.set_active(true);
    g.drops.push_back(drop.get_component<TunnelGame::Drop>());
    frames(1);
    EXPECT_FALSE(drop.active_self());
    EXPECT_TRUE(g.drops.empty());
    EXPECT_EQ(g.DropsCollected(), 1);
}

TEST_F(TunnelScene, BallsAreChosenWithinTheTableAndUnlocksAreStored) {
    open();
    EXPECT_EQ(prefs().get_string("TunnelGame_UnlockedPlayerInfos"), "0") << "the second ball is locked";
    const engine::GameObject* first = engine.find_any("ball");
    game().SwapPlayer(-1);
    game().SwapPlayer(2);
    EXPECT_EQ(new_log("error:"), (std::vector<std::string>{"error: Player index out of range.",
                                                           "error: Player index out of range."}));
    EXPECT_EQ(game().player, first);
    game().SwapPlayer(1);
    EXPECT_EQ(prefs().get_int("TunnelGame_CurrentPlayerIndex"), 1);
    EXPECT_NE(game().player, first);

    // A stored list unlocks what it names within the table; a stored index past the table takes ball 0.
    open([this] {
        prefs().set_string("TunnelGame_UnlockedPlayerInfos", "0;1;7");
        prefs().set_int("TunnelGame_CurrentPlayerIndex", 9);
    });
    EXPECT_FALSE(game().playerInfos[1].locked);
    EXPECT_NE(engine.find_any("ball"), nullptr);
}

TEST_F(TunnelScene, TheHelpSpeaksThePlayersLanguage) {
    open([] { logo::language = "English"; });
    EXPECT_EQ(text("text_help"), "If you touch the screen,\ngoing direction be changed.");
    open([] { logo::language = "Korean"; });
    EXPECT_EQ(text("text_help").substr(0, 6), "화면");
}

}  // namespace
