/*
 * Drives a mini-game scene through the engine's input and clock on behalf of the game tests. The
 * constructor resets state kept in statics and registers the shared scenes; open_game() then goes
 * through the logo scene to the game, and has to run before any gesture. Gestures step the engine
 * after each input event, so the game meets press, move and release in separate frames.
 */
#include "tests/minigames/support/MiniGameTest.h"

#include "core/SceneIndex.h"
#include "core/logo.h"
#include "core/scenes/CoreScenes.h"
#include "core/seams/Ads.h"
#include "core/seams/Missions.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "home/scene/HomeScene.h"
#include "minigames/frame/game_manager.h"
#include "tests/support/SceneReading.h"

namespace {

engine::EngineConfig config(const std::filesystem::path& data_folder = {}) {
    engine::EngineConfig c;
    c.data_dir = data_folder;
    // A fixed seed and a fixed start time make the draws and the device clock the same in each
    // run.
    c.seed = 7;
    c.device_start_local = {2026, 3, 1, 10, 0, 0};
    return c;
}

}  // namespace

MiniGameTest::MiniGameTest() : MiniGameTest(std::filesystem::path{}) {}

MiniGameTest::MiniGameTest(const std::filesystem::path& data_folder) : engine(config(data_folder)) {
    // What a run keeps in statics starts afresh, as in a new process.
    Ads::rewards.clear();
    logo::game_play_num = 0;
    game_manager::coin = 0;
    game_manager::coin_sound.reset();
    engine.scenes().register_scene(scene_index::logo, "logo", build_logo_scene);
    engine.scenes().register_scene(scene_index::home, "home", build_home_scene);
    engine.scenes().register_scene(scene_index::loading, "loading", build_loading_scene);
}

void MiniGameTest::open_game(int build_index, const std::string& name, engine::SceneBuilder build,
                             const std::function<void()>& profile) {
    engine.scenes().register_scene(build_index, name, std::move(build));
    // The logo scene writes the first-run profile, so dog_first and the test's own values have to
    // be set after it, and before the game's scene opens and reads them.
    engine.open_scene_now(scene_index::logo);
    logo::dog_first = 1;
    if (profile) profile();
    engine.open_scene_now(build_index);
    frames(2);
    // Lines logged while opening are passed over; new_log() starts from here.
    log_read_ = engine.log().all_lines().size();
}

void MiniGameTest::tap(std::string_view name) {
    engine::GameObject* o = shown(name);
    // A failed ASSERT returns from tap() only, so the calling test runs on.
    ASSERT_NE(o, nullptr) << "nothing shown is named " << name;
    engine.input().press(o->world_center());
    engine.step();
    // The centre is read again, so the release follows an object that moved during the step. The
    // object must still exist after that step.
    engine.input().release(o->world_center());
    engine.step();
}

void MiniGameTest::key(const std::string& name) {
    engine.input().push({engine::InputEvent::Type::key_down, {}, name});
    engine.step();
    engine.input().push({engine::InputEvent::Type::key_up, {}, name});
    engine.step();
}

void MiniGameTest::swipe(engine::Vec2 from, engine::Vec2 to, int steps) {
    engine.input().press(from);
    engine.step();
    // Counts from 1 because the press was already at `from`, and the last t is 1, which puts the
    // finger on `to`. A swipe of 240 in 8 steps moves 30 a frame. With 0 steps there is no move,
    // only a release at `to`.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        engine.input().move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        engine.step();
    }
    engine.input().release(to);
    engine.step();
}

std::string MiniGameTest::text(std::string_view name) const { return scene_reading::text_of(engine, name); }

std::vector<std::string> MiniGameTest::new_log(std::string_view prefix) {
    return scene_reading::new_log_lines(engine, log_read_, prefix);
}

std::vector<std::string> MiniGameTest::result_keys(const std::string& best_score_key) {
    std::vector<std::string> keys{"Money",           "achievement_num", "Energy", "cat_Energy",
                                  "Dog_mission_num", "Cat_mission_num", "Exp",    "Level"};
    if (!best_score_key.empty()) keys.insert(keys.begin(), best_score_key);
    return keys;
}

// Sets the statics directly, so call it after open_game(), whose first-run profile would overwrite
// them.
void MiniGameTest::a_result_writes_every_key() {
    logo::level = 10;
    logo::energy = 0.5f;
    logo::cat_energy = 0.5f;
    Missions::dog_mission = "game";
    Missions::dog_mission_num = 2;
    Missions::cat_mission = "game";
    Missions::cat_mission_num = 2;
}
