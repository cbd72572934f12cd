// One frame of each mini-game while it plays: its components' updates, its routines and the frame loop
// around them, headless (the goal: under 1 ms a frame).
#include <benchmark/benchmark.h>

#include "core/SceneIndex.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "minigames/game_2048/Game2048Scene.h"

namespace {

using engine::Engine;

void BM_2048Frame(benchmark::State& state) {
    Engine e;
    e.scenes().register_scene(scene_index::game_2048, "2048", build_2048_scene);
    e.open_scene_now(scene_index::game_2048);
    e.run_frames(2);
    const char* const keys[] = {"Down", "Left", "Down", "Right"};
    size_t next = 0;
    for (auto _ : state) {
        if (e.find("game_over_panel")) {
            state.PauseTiming();
            e.open_scene_now(scene_index::game_2048);
            e.run_frames(2);
            state.ResumeTiming();
        }
        // Every other frame a move, so the frames measured include the board's work.
        e.input().push({engine::InputEvent::Type::key_down, {}, keys[next++ % 4]});
        e.step();
        e.input().push({engine::InputEvent::Type::key_up, {}, "Down"});
        e.step();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_2048Frame);

}  // namespace
