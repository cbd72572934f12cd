/*
 * Plays the block-stacking game in its own scene: a test sets the sliding block at a chosen
 * offset, taps, and reads the score, panels, coins, camera and saved record. The helpers build on
 * one another: open() loads the scene, start() taps play, land() stops one block and play_to()
 * runs a game to its miss. That order is needed, since land() works on the blocks of the running
 * controller. The record lies in a temporary folder given to the engine, so tests read and write
 * it straight on disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/SceneIndex.h"
#include "core/logo.h"
#include "engine/object/GameObject.h"
#include "engine/three_d/Camera3D.h"
#include "minigames/stacking/CameraController.h"
#include "minigames/stacking/GameplayController.h"
#include "minigames/stacking/PlayerData.h"
#include "minigames/stacking/StackingScene.h"
#include "tests/minigames/support/MiniGameTest.h"
#include "tests/support/CrashPoints.h"
#include "tests/support/TempFolder.h"

namespace {

// A base class, not a member of Stacking, because bases are built in the order listed: the folder
// must exist before MiniGameTest's constructor takes its path. It is also destroyed after the
// engine.
struct WithDataFolder {
    TempFolder data;
};

class Stacking : protected WithDataFolder, public MiniGameTest {
  protected:
    Stacking() : MiniGameTest(data.path()) {}

    // A profile passed in replaces the default one, so a test that relies on level 10 has to set
    // it again.
    void open(const std::function<void()>& profile = [] { logo::level = 10; }) {
        open_game(scene_index::stacking, "top", build_stacking_scene, profile);
    }
    void start() {
        tap("play");
        seconds(0.3);
    }

    // Looked up at each call and not kept, since tests open the scene more than once.
    GameplayController& rules() { return *GameplayController::Instance; }
    engine::GameObject& sliding() { return *rules().currentBlock; }
    // Stops the sliding block `offset` from the block below along its axis, with a tap.
    void land(float offset) {
        const engine::Vec3 base = rules().baseBlock->local_position();
        engine::Vec3 at = sliding().local_position();
        (rules().xOrZ ? at.x : at.z) = (rules().xOrZ ? base.x : base.z) + offset;
        // No frame runs between this and the press, so sliding adds nothing to the offset
        // beforehand.
        sliding().set_local_position(at);
        tap_screen();
    }
    void tap_screen() {
        engine.input().press({0, -600});
        engine.step();
        engine.input().release({0, -600});
        engine.step();
    }
    // A game of `score` perfect landings and a miss.
    void play_to(int score) {
        start();
        for (int k = 0; k < score; ++k) land(0);
        // An offset of 5 is far beyond the block's width of 1, so this always misses.
        land(5);
    }

    std::filesystem::path record_path() const { return data / "gameData.sv"; }
    // Gives nothing both for a missing file and for one that from_bytes refuses; check exists() to
    // tell the two apart.
    std::optional<PlayerData> record() const {
        std::ifstream in(record_path(), std::ios::binary);
        if (!in) return std::nullopt;
        return PlayerData::from_bytes(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    void write_record(const PlayerData& data) const {
        std::ofstream(record_path(), std::ios::binary) << data.to_bytes();
    }
};

TEST(StackingRules, TheSpeedRisesEveryFivePointsAndStartsAgainAtForty) {
    float speed = 0.9f;
    const struct {
        int score;
        float speed;
    } steps[] = {{0, 1.0f}, {1, 1.0f}, {4, 1.0f}, {5, 1.1f}, {9, 1.1f}, {10, 1.2f}, {35, 1.7f}, {40, 1.0f}};
    int score = 0;
    for (auto step : steps) {
        // Each result is fed into the next call, so the scores between the listed ones have to be
        // run too. The steps add up to 1.7 at 35; at 40 the speed is 1.0 again, not 1.8.
        for (; score <= step.score; ++score)
            speed = GameplayController::next_speed(speed, score, 1, 0.1f, 11, 5, 40);
        EXPECT_NEAR(speed, step.speed, 1e-5f) << "at " << step.score;
    }
}

TEST_F(Stacking, TheFirstBlockSlidesAlongXAndTheNextAlongZ) {
    open();
    EXPECT_TRUE(is_shown("HomeScreen"));
    start();
    EXPECT_TRUE(is_shown("HUD"));
    EXPECT_FALSE(is_shown("HomeScreen"));
    EXPECT_TRUE(rules().xOrZ);
    const float x = sliding().local_position().x;
    seconds(0.5);
    EXPECT_GT(sliding().local_position().x, x);
    land(0);
    EXPECT_FALSE(rules().xOrZ);
    EXPECT_EQ(text("scoretext_HUD"), "1");
}

TEST_F(Stacking, AnOffsetUnderPerfectKeepsTheBlockAndAnyOtherIsCutUntilItMisses) {
    // At 0.049 the block keeps its full width, while 0.05 already cuts it to 1 - 0.05 = 0.95. An
    // offset of exactly 1.0 leaves a width of 0 and still scores; only 1.01 is a miss.
    const struct {
        float offset;
        float kept;
        bool over;
    } cases[] = {
        {0.049f, 1, false}, {0.05f, 0.95f, false}, {0.4f, 0.6f, false}, {1.0f, 0, false}, {1.01f, 1, true}};
    for (auto c : cases) {
        // Leaves the stacking scene first, so that each case starts with a new tower.
        engine.open_scene_now(scene_index::logo);
        open();
        start();
        // Taken before landing, because sliding() then gives the next block and not the one that
        // was cut.
        engine::GameObject& block = sliding();
        land(c.offset);
        EXPECT_EQ(is_shown("game_over_panel"), c.over) << c.offset;
        if (c.over) continue;
        EXPECT_NEAR(block.local_scale().x, c.kept, 1e-5f) << c.offset;
        EXPECT_EQ(text("scoretext_HUD"), "1") << c.offset;
        // A cut drops the overhang as a piece that falls and goes back to its pool.
        engine::GameObject* piece = engine.find("leftoverBlock_0");
        EXPECT_EQ(piece != nullptr, c.offset >= 0.05f) << c.offset;
        if (piece) {
            const float y = piece->local_position().y;
            seconds(1);
            EXPECT_LT(piece->local_position().y, y - 1);
            seconds(3);
            EXPECT_FALSE(is_shown("leftoverBlock_0"));
        }
    }
}

TEST_F(Stacking, GameOverPaysFourCoinsAPointAndKeepsOnlyABetterBest) {
    open([] {
        logo::level = 10;
        logo::game_top = 10;
    });
    // Read after open(), which writes the profile, so the difference is only what the game pays.
    const int coins = logo::coin;
    play_to(5);
    EXPECT_TRUE(is_shown("game_over_panel"));
    EXPECT_EQ(text("gameOverScoreText"), "5");
    // 20 raw coins, 22 with level 10's bonus.
    EXPECT_EQ(logo::coin, coins + 22);
    EXPECT_EQ(logo::game_top, 10);
    tap("new_game");
    // Gives the restart time to pass through the loader before the new scene is played.
    seconds(1);
    frames(2);
    play_to(12);
    EXPECT_EQ(logo::game_top, 12);
}

TEST_F(Stacking, AGameKilledAtAnyCommitOfItsResultKeepsAllOfItOrNone) {
    open();
    a_result_writes_every_key();
    start();
    // The landings are made outside the callback, so the commits at which the game is killed are
    // those from the miss onward.
    for (int k = 0; k < 6; ++k) land(0);
    const int commits = crash_points::kill_at_each_commit(data.path(), result_keys("Game_top"), [&] {
        land(5);
        seconds(1);
    });
    // With no commit at all the check would pass without having tested anything.
    EXPECT_GE(commits, 1);
}

TEST_F(Stacking, TheRecordIsSavedAtGameOverWithTheKitCash) {
    const struct {
        // Cash starts at 10 and gains one for each full five points: 5 and 7 points give 11, 12
        // points give 12. The file is written when the cash or the best changes, so 3 points
        // against a best of 10 write nothing, while 3 points with no record save cash 10 and best
        // 3.
        int best_before;
        int score;
        std::optional<float> cash;  // the saved cash, or no file written
        int best;
    } cases[] = {{10, 3, std::nullopt, 10}, {10, 4, std::nullopt, 10}, {10, 5, 11, 10},
                 {10, 7, 11, 10},           {0, 12, 12, 12},           {0, 3, 10, 3}};
    for (auto c : cases) {
        std::filesystem::remove(record_path());
        PlayerData before;
        before.highScore = c.best_before;
        // The record must be on disk before open(), which reads it. A best of 0 stands for having
        // no file.
        if (c.best_before > 0) write_record(before);
        engine.open_scene_now(scene_index::logo);
        open();
        // Writing the same values again would pass the comparison of contents, so the write time
        // is kept as well.
        const auto untouched = std::filesystem::exists(record_path())
                                   ? std::optional(std::filesystem::last_write_time(record_path()))
                                   : std::nullopt;
        play_to(c.score);
        // At once: no frames after the miss.
        const auto saved = record();
        if (!c.cash) {
            ASSERT_TRUE(saved) << c.score;
            // The time is present here: the rows without cash have a best of 10, so their file was
            // written above.
            EXPECT_EQ(std::filesystem::last_write_time(record_path()), *untouched) << c.score;
            EXPECT_EQ(*saved, before) << c.score;
            continue;
        }
        ASSERT_TRUE(saved) << c.score;
        EXPECT_FLOAT_EQ(saved->cash, *c.cash) << c.score;
        EXPECT_EQ(saved->highScore, c.best) << c.score;
    }
}

TEST_F(Stacking, AnUnreadableRecordIsMovedAsideAndANewOneStarted) {
    // A complete record followed by extra bytes, which from_bytes refuses.
    std::ofstream(record_path(), std::ios::binary) << PlayerData{}.to_bytes() << "tail";
    open();
    EXPECT_TRUE(std::filesystem::exists(data / "gameData.sv.damaged"));
    EXPECT_FALSE(std::filesystem::exists(record_path()));
    // The new record starts from the fresh values, so five points give cash 10 + 1 = 11.
    play_to(5);
    ASSERT_TRUE(record());
    EXPECT_FLOAT_EQ(record()->cash, 11);
    EXPECT_EQ(record()->highScore, 5);
}

TEST_F(Stacking, ThePoolsGrowWithTheTower) {
    open();
    start();
    // Every second landing is cut, which makes twelve pieces, leftoverBlock_0 to leftoverBlock_11.
    // The cuts take at most 12 x 0.06 = 0.72 in all, so the tower lasts through the 24 landings.
    for (int k = 0; k < 24; ++k) land(k % 2 ? 0.06f : 0);
    EXPECT_EQ(text("scoretext_HUD"), "24");
    EXPECT_TRUE(is_shown("Block_24"));
    EXPECT_TRUE(is_shown("leftoverBlock_11"));
}

TEST_F(Stacking, AShortGameZoomsOutToTheLeastGoal) {
    open();
    auto& camera = *engine.find("main_camera")->get_component<engine::Camera3D>();
    // Two points alone would ask for 0.4 x 2 = 0.8, so the least goal of 7 is used, and the zoom
    // ends within 0.3 of it.
    play_to(2);
    seconds(5);
    EXPECT_GE(camera.orthographic_size, 6.7f);
    EXPECT_LE(camera.orthographic_size, 7.0f);
    tap("new_game");
    seconds(1);
    frames(2);
    // The camera is looked up again, because the restart builds the scene anew and the reference
    // above belongs to the old one.
    EXPECT_FLOAT_EQ(engine.find("main_camera")->get_component<engine::Camera3D>()->orthographic_size, 3);
}

TEST_F(Stacking, TheCameraClimbsWithTheTowerAndZoomsOutAtTheEnd) {
    open();
    auto& camera = *engine.find("main_camera")->get_component<engine::Camera3D>();
    const float y = engine.find("main_camera")->local_position().y;
    start();
    for (int k = 0; k < 20; ++k) land(0);
    // Lets the camera catch up with the tower before its height is read: twenty blocks of 0.25
    // lift it by 5.
    seconds(5);
    EXPECT_NEAR(engine.find("main_camera")->local_position().y, y + 20 * 0.25f, 0.05f);
    land(5);
    seconds(5);
    // Twenty points zoom out to 0.4 x 20 = 8 half-heights, within the last 0.3.
    EXPECT_GE(camera.orthographic_size, 7.7f);
    EXPECT_LE(camera.orthographic_size, 8.0f);
}

}  // namespace
