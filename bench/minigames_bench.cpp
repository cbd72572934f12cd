// One frame of each mini-game while it plays: its components' updates, its routines and the frame loop
// around them, headless (the goal: under 1 ms a frame). Each iteration is one frame; on some frames the
// player presses a key or taps, so the frames measured include the game's answer to them. A game that
// ends is opened again outside the measured time. The games with a 3-D world are also measured drawn:
// the frame, its draw list with every mesh projected, and its pixels in software at 1080 x 1920.
#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>

#include "core/SceneIndex.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "minigames/bullet_dodge/BulletDodgeScene.h"
#include "minigames/card_match/CardMatchScene.h"
#include "minigames/game_2048/Game2048Scene.h"
#include "minigames/ice_cup/IceCupScene.h"
#include "minigames/left_right_sort/LeftRightSortScene.h"
#include "minigames/orbit/OrbitScene.h"
#include "minigames/poo_dodge/PooDodgeScene.h"
#include "minigames/tunnel/TunnelScene.h"
#include "minigames/whack_a_mole/WhackAMoleScene.h"

namespace {

using engine::Engine;
using engine::InputEvent;

struct GameUnderBench {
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

void open_game(Engine& e, const GameUnderBench& game) {
    e.open_scene_now(game.index);
    e.run_frames(2);
    if (game.begin) game.begin(e);
}

void run_game_frames(benchmark::State& state, const GameUnderBench& game, bool drawn = false) {
    Engine e;
    e.scenes().register_scene(game.index, game.scene_name, game.build);
    open_game(e, game);
    std::optional<engine::OffscreenRenderer> renderer;
    if (drawn) {
        // The atlases are decoded once, before the frames measured.
        renderer.emplace(1080, 1920);
        renderer->present(engine::build_draw_list(e));
    }
    size_t frame = 0;
    for (auto _ : state) {
        if (e.find("game_over_panel")) {
            state.PauseTiming();
            open_game(e, game);
            state.ResumeTiming();
        }
        if (game.play) game.play(e, frame);
        e.step();
        if (renderer) renderer->present(engine::build_draw_list(e));
        ++frame;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_2048Frame(benchmark::State& state) {
    const char* const keys[] = {"Down", "Left", "Down", "Right"};
    run_game_frames(state,
                    {scene_index::game_2048, "2048", build_2048_scene, {}, [&keys](Engine& e, size_t frame) {
                         press_key(e, keys[frame / 2 % 4], frame);
                     }});
}
BENCHMARK(BM_2048Frame);

void BM_CardMatchFrame(benchmark::State& state) {
    run_game_frames(
        state,
        {scene_index::card_match, "card_game", build_card_match_scene, {}, [](Engine& e, size_t frame) {
             tap_named(e, std::to_string(frame / 2 % 12), frame);
         }});
}
BENCHMARK(BM_CardMatchFrame);

void BM_IceCupFrame(benchmark::State& state) {
    // A jump about every second, so the cube lands, misses and the game starts again.
    run_game_frames(state,
                    {scene_index::ice_cup, "ice", build_ice_cup_scene, {}, [](Engine& e, size_t frame) {
                         if (frame % 50 == 0) e.input().press({0, 0});
                         if (frame % 50 == 1) e.input().release({0, 0});
                     }});
}
BENCHMARK(BM_IceCupFrame);

void BM_BulletDodgeFrame(benchmark::State& state) {
    run_game_frames(state, {scene_index::bullet_dodge, "avoid", build_bullet_dodge_scene, [](Engine& e) {
                                tap_named(e, "start", 0);
                                e.step();
                                tap_named(e, "start", 1);
                                e.step();
                            }});
}
BENCHMARK(BM_BulletDodgeFrame);

void BM_PooDodgeFrame(benchmark::State& state) {
    // The dog held from the start and dragged from side to side across its run.
    run_game_frames(state, {scene_index::poo_dodge, "poo_game", build_poo_dodge_scene,
                            [](Engine& e) {
                                if (engine::GameObject* dog = e.find("dog"))
                                    e.input().press(dog->world_center());
                                e.step();
                            },
                            [](Engine& e, size_t frame) {
                                const float x = static_cast<float>(frame % 100) * 12 - 600;
                                e.input().move({frame / 100 % 2 == 0 ? x : -x, -600});
                            }});
}
BENCHMARK(BM_PooDodgeFrame);

void BM_LeftRightSortFrame(benchmark::State& state) {
    const char* const keys[] = {"Left", "Right"};
    run_game_frames(state, {scene_index::left_right_sort,
                            "left_right",
                            build_left_right_sort_scene,
                            {},
                            [&keys](Engine& e, size_t frame) { press_key(e, keys[frame / 10 % 2], frame); }});
}
BENCHMARK(BM_LeftRightSortFrame);

void BM_WhackAMoleFrame(benchmark::State& state) {
    run_game_frames(
        state, {scene_index::whack_a_mole, "mole", build_whack_a_mole_scene, {}, [](Engine& e, size_t frame) {
                    tap_named(e, std::to_string(frame / 2 % 9 + 1), frame);
                }});
}
BENCHMARK(BM_WhackAMoleFrame);

// The tunnel: started by its button, a turn every 0.8 s; a wall ends it and it opens again.
GameUnderBench tunnel_game() {
    return {scene_index::tunnel, "zigzag", build_tunnel_scene,
            [](Engine& e) {
                tap_named(e, "start_btn", 0);
                e.step();
                tap_named(e, "start_btn", 1);
                e.step();
            },
            [](Engine& e, size_t frame) {
                if (frame % 40 == 0) e.input().press({0, -300});
                if (frame % 40 == 1) e.input().release({0, -300});
            }};
}

void BM_TunnelFrame(benchmark::State& state) { run_game_frames(state, tunnel_game()); }
BENCHMARK(BM_TunnelFrame);

void BM_TunnelFrameDrawn(benchmark::State& state) { run_game_frames(state, tunnel_game(), true); }
BENCHMARK(BM_TunnelFrameDrawn);

// The orbit: coins laid, the run started, a turn back every second; a missile ends it and it opens again.
GameUnderBench orbit_game() {
    return {scene_index::orbit, "airplane", build_orbit_scene,
            [](Engine& e) {
                e.run_frames(30);
                e.input().press({0, -300});
                e.step();
                e.input().release({0, -300});
                e.step();
            },
            [](Engine& e, size_t frame) {
                if (frame % 50 == 0) e.input().press({0, -300});
                if (frame % 50 == 1) e.input().release({0, -300});
            }};
}

void BM_OrbitFrame(benchmark::State& state) { run_game_frames(state, orbit_game()); }
BENCHMARK(BM_OrbitFrame);

void BM_OrbitFrameDrawn(benchmark::State& state) { run_game_frames(state, orbit_game(), true); }
BENCHMARK(BM_OrbitFrameDrawn);

}  // namespace
