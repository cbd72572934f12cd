#pragma once
// A mini-game scene, headless, as a player meets it: a fresh profile as the boot writes it on a first
// run with the dog adopted, fake platform seams, and the room and the loader registered so that exit
// and restart go where they go in the game. Tests drive the game through its named objects, taps,
// keys, swipes and the clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "platform/FakeServices.h"

class MiniGameTest : public testing::Test {
  protected:
    MiniGameTest();
    // With the data folder of a game that keeps its own record files.
    explicit MiniGameTest(const std::filesystem::path& data_folder);

    // Registers the game's scene at its index, writes the first-run profile, then whatever `profile`
    // sets, opens the game and runs two frames.
    void open_game(int build_index, const std::string& name, engine::SceneBuilder build,
                   const std::function<void()>& profile = {});

    void frames(int count) { engine.run_frames(count); }
    void seconds(double duration) { engine.run_seconds(duration); }
    // A tap at the middle of the shown object of that name (the test fails when there is none).
    void tap(std::string_view name);
    // A key pressed and let go, one frame each.
    void key(const std::string& name);
    // A finger put down at `from`, moved to `to` over `steps` frames and lifted there.
    void swipe(engine::Vec2 from, engine::Vec2 to, int steps = 8);
    engine::GameObject* shown(std::string_view name) const { return engine.find(name); }
    bool is_shown(std::string_view name) const { return shown(name) != nullptr; }
    std::string text(std::string_view name) const;
    std::string scene() { return engine.active_scene().name(); }
    // The stored keys one result writes: the game's best score (none for a game without one) and what
    // the result frame pays.
    static std::vector<std::string> result_keys(const std::string& best_score_key = "");
    // A profile in which the next result moves each of those keys: both pets short of full energy and
    // on the "game" mission, below the top level.
    static void a_result_writes_every_key();

    // The engine-log lines written since the last call that start with prefix.
    std::vector<std::string> new_log(std::string_view prefix);

    engine::Engine engine;
    platform::FakeServices fakes;
    platform::UseServices use_fakes{fakes.services};

  private:
    size_t log_read_ = 0;
};
