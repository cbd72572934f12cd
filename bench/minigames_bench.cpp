// One frame of each mini-game while it plays: its components' updates, its routines and the frame loop
// around them, headless (the goal: under 1 ms a frame). Each iteration is one frame; on some frames the
// player presses a key or taps, so the frames measured include the game's answer to them. A game that
// ends is opened again outside the measured time. Every game is also measured drawn: the frame, its draw
// list with every mesh projected, and its pixels in software at 1080 x 1920, against the 16.7 ms a
// frame of a mini-game's 60 a second leaves, and what a bare SDL2 loop draws of it beside the loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BareLoop.h"
#include "Goals.h"
#include "core/SceneIndex.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "minigames/bullet_dodge/BulletDodgeScene.h"
#include "minigames/car_chase/CarChaseScene.h"
#include "minigames/card_match/CardMatchScene.h"
#include "minigames/frame/ResultPanel.h"
#include "minigames/game_2048/Game2048Scene.h"
#include "minigames/ice_cup/IceCupScene.h"
#include "minigames/left_right_sort/LeftRightSortScene.h"
#include "minigames/match3/MatchContainer.h"
#include "minigames/match3/MatchThreeScene.h"
#include "minigames/orbit/OrbitScene.h"
#include "minigames/poo_dodge/PooDodgeScene.h"
#include "minigames/stacking/StackingScene.h"
#include "minigames/tunnel/TunnelScene.h"
#include "minigames/whack_a_mole/WhackAMoleScene.h"

namespace {

using engine::Engine;
using engine::InputEvent;
using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The time one frame of a mini-game may take.
constexpr double frame_budget_ms = 1000.0 / minigame_frame::frames_per_second;

struct GameUnderBench {
    // The benchmark's name and the figure's.
    const char* label;
    int index;
    const char* scene_name;
    void (*build)(engine::Scene&);
    // What the player does before the game runs (a start window's button); may be empty.
    std::function<void(Engine&)> begin;
    // What the player does before frame `frame` of the game; may be empty.
    std::function<void(Engine&, size_t frame)> play;
};
void press_key(Engine& e, const char* key, size_t frame) {
    e.input().push({frame % 2 == 0 ? InputEvent::Type::key_down : InputEvent::Type::key_up, {}, key});
}

// A tap spread over two frames: down on an even frame, up on the next.
void tap_named(Engine& e, const std::string& name, size_t frame) {
    engine::GameObject* o = e.find(name);
    if (!o) return;
    if (frame % 2 == 0)
        e.input().press(o->world_center());
    else
        e.input().release(o->world_center());
}

// A tap at `at` once every `period` frames, down and up over the period's first two.
void tap_every(Engine& e, size_t frame, size_t period, engine::Vec2 at) {
    if (frame % period == 0) e.input().press(at);
    if (frame % period == 1) e.input().release(at);
}

// A tap on a start button before the game runs, down and up over two frames.
void tap_button(Engine& e, const std::string& name) {
    tap_named(e, name, 0);
    e.step();
    tap_named(e, name, 1);
    e.step();
}

void open_game(Engine& e, const GameUnderBench& game) {
    e.open_scene_now(game.index);
    e.run_frames(2);
    if (game.begin) game.begin(e);
}

void run_game_frames(benchmark::State& state, const GameUnderBench& game, bool drawn = false) {
    Engine e;
    e.scenes().register_scene(game.index, game.scene_name, game.build);
    open_game(e, game);
    std::optional<engine::OffscreenRenderer> renderer, both_renderer;
    std::optional<bench::BareLoop> bare;
    if (drawn) {
        // The atlases are decoded once, before the frames measured.
        renderer.emplace(1080, 1920);
        both_renderer.emplace(1080, 1920);
        bare.emplace(1080, 1920);
        const engine::DrawList first = engine::build_draw_list(e);
        renderer->present(first);
        both_renderer->present(bench::drawn_by_both(first));
        bare->draw(first);
    }
    size_t frame = 0;
    double measured_ms = 0, engine_ms = 0, bare_ms = 0;
    for (auto _ : state) {
        if (e.find("game_over_panel")) {
            state.PauseTiming();
            open_game(e, game);
            state.ResumeTiming();
        }
        const auto start = Clock::now();
        if (game.play) game.play(e, frame);
        e.step();
        if (renderer) {
            const engine::DrawList list = engine::build_draw_list(e);
            renderer->present(list);
            measured_ms += ms_since(start);
            // What a bare SDL2 loop draws of the frame, drawn by the engine and by the loop in turn.
            state.PauseTiming();
            const engine::DrawList both = bench::drawn_by_both(list);
            const auto engine_start = Clock::now();
            both_renderer->present(both);
            const auto bare_start = Clock::now();
            bare->draw(both);
            engine_ms += ms_since(engine_start) - ms_since(bare_start);
            bare_ms += ms_since(bare_start);
            state.ResumeTiming();
        }
        ++frame;
    }
    state.SetItemsProcessed(state.iterations());
    if (drawn && state.iterations() > 0) {
        const double n = static_cast<double>(state.iterations());
        bench::record_against(std::string("a drawn frame of ") + game.label, measured_ms / n, "ms",
                              frame_budget_ms);
        bench::record_against(std::string("  ") + game.label + ": its draws / a bare SDL2 loop's",
                              engine_ms / bare_ms, "x", 1.10);
        bench::record(
            {std::string("  ") + game.label + ": the bare SDL2 loop's", bare_ms / n, "ms", "", true});
    }
}

// Match-3 cell (row, column) on the screen.
engine::Vec2 match3_cell(int row, int column) {
    return {-378.0f + 126.0f * static_cast<float>(column), 208.0f - 126.0f * static_cast<float>(row)};
}

std::vector<GameUnderBench> games() {
    return {
        {"2048",
         scene_index::game_2048,
         "2048",
         build_2048_scene,
         {},
         [](Engine& e, size_t frame) {
             const char* const keys[] = {"Down", "Left", "Down", "Right"};
             press_key(e, keys[frame / 2 % 4], frame);
         }},
        {"card match",
         scene_index::card_match,
         "card_game",
         build_card_match_scene,
         {},
         [](Engine& e, size_t frame) { tap_named(e, std::to_string(frame / 2 % 12), frame); }},
        // A jump about every second, so the cube lands, misses and the game starts again.
        {"ice cup",
         scene_index::ice_cup,
         "ice",
         build_ice_cup_scene,
         {},
         [](Engine& e, size_t frame) {
             tap_every(e, frame, 60, {0, 0});
         }},
        {"bullet dodge", scene_index::bullet_dodge, "avoid", build_bullet_dodge_scene,
         [](Engine& e) { tap_button(e, "start"); }},
        // The dog held from the start and dragged from side to side across its run.
        {"poo dodge", scene_index::poo_dodge, "poo_game", build_poo_dodge_scene,
         [](Engine& e) {
             if (engine::GameObject* dog = e.find("dog")) e.input().press(dog->world_center());
             e.step();
         },
         [](Engine& e, size_t frame) {
             const float x = static_cast<float>(frame % 100) * 12 - 600;
             e.input().move({frame / 100 % 2 == 0 ? x : -x, -600});
         }},
        {"left/right sort",
         scene_index::left_right_sort,
         "left_right",
         build_left_right_sort_scene,
         {},
         [](Engine& e, size_t frame) {
             const char* const keys[] = {"Left", "Right"};
             press_key(e, keys[frame / 10 % 2], frame);
         }},
        {"whack-a-mole",
         scene_index::whack_a_mole,
         "mole",
         build_whack_a_mole_scene,
         {},
         [](Engine& e, size_t frame) { tap_named(e, std::to_string(frame / 2 % 9 + 1), frame); }},
        // Started by its button, a turn every 0.8 s; a wall ends it and it opens again.
        {"tunnel", scene_index::tunnel, "zigzag", build_tunnel_scene,
         [](Engine& e) { tap_button(e, "start_btn"); },
         [](Engine& e, size_t frame) {
             tap_every(e, frame, 48, {0, -300});
         }},
        // Coins laid, the run started, a turn back every second; a missile ends it and it opens again.
        {"orbit", scene_index::orbit, "airplane", build_orbit_scene,
         [](Engine& e) {
             e.run_frames(36);
             e.input().press({0, -300});
             e.step();
             e.input().release({0, -300});
             e.step();
         },
         [](Engine& e, size_t frame) {
             tap_every(e, frame, 60, {0, -300});
         }},
        // From its play button, steered round in turn every half second.
        {"car chase", scene_index::car_chase, "CarChase", build_car_chase_scene,
         [](Engine& e) { tap_button(e, "playBtn"); },
         [](Engine& e, size_t frame) {
             const char* const keys[] = {"Right", "Up", "Left", "Down"};
             if (frame % 30 < 2) press_key(e, keys[frame / 30 % 4], frame);
         }},
        // From its play button, a tap about every 2.6 seconds: landings, cuts and a miss.
        {"stacking", scene_index::stacking, "top", build_stacking_scene,
         [](Engine& e) { tap_button(e, "play"); },
         [](Engine& e, size_t frame) {
             tap_every(e, frame + 2, 156, {0, -600});
         }},
        // A drag every half second, across the board in turn: swaps, swaps back, runs, falls and cascades.
        {"match-3", scene_index::match_three, "3matching", build_match_three_scene,
         [](Engine& e) { e.run_frames(84); },
         [](Engine& e, size_t frame) {
             const size_t move = frame / 30;
             const engine::Vec2 from =
                 match3_cell(static_cast<int>(move % 7), static_cast<int>(move / 7 % 6));
             const size_t step = frame % 30;
             if (step == 0) e.input().press(from);
             if (step > 0 && step <= 8) e.input().move({from.x + 126.0f * step / 8, from.y});
             if (step == 9) e.input().release({from.x + 126, from.y});
         }},
    };
}

// Each game's frame, headless and drawn.
const bool registered = [] {
    for (const GameUnderBench& game : games()) {
        benchmark::RegisterBenchmark((std::string("BM_MiniGameFrame/") + game.label).c_str(),
                                     [game](benchmark::State& state) { run_game_frames(state, game); });
        benchmark::RegisterBenchmark((std::string("BM_MiniGameFrameDrawn/") + game.label).c_str(),
                                     [game](benchmark::State& state) { run_game_frames(state, game, true); })
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

// The whole board destroyed at once and resolved: the refill of every cell, the landing checks and the
// cascades they start, until the board rests again.
void BM_Match3FullBoardResolve(benchmark::State& state) {
    Engine e;
    e.scenes().register_scene(scene_index::match_three, "3matching", build_match_three_scene);
    e.open_scene_now(scene_index::match_three);
    e.run_frames(70);
    auto* board = e.find("board")->get_component<match3::MatchContainer>();
    int frames = 0;
    for (auto _ : state) {
        for (auto& row : board->grid.blocks)
            board->finder.matchList.insert(board->finder.matchList.end(), row.begin(), row.end());
        board->DestroyBlockList(board->finder.matchList);
        do {
            e.step();
            ++frames;
        } while (!(board->CheckDragAble() && board->isMatchDone && board->moveCount == 0 &&
                   board->mState == match3::MatchContainer::State::On));
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Match3FullBoardResolve);

}  // namespace
