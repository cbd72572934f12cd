// The engine's cost per frame for a room-sized scene: a few hundred objects
// with images, texts and running sequences.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Its routine never ends, so each Ticker keeps one suspended coroutine waiting on a 0.1 s delay
// for as long as the engine steps.
struct Ticker : Component {
    int ticks = 0;
    void start() override { start_routine(loop()); }
    Routine loop() {
        for (;;) {
            co_await seconds(0.1);
            ++ticks;
        }
    }
};

// Lays the objects out 20 to a row, 50 apart: number 45 is column 5, row 2, at {-250, -700}. With
// 400 objects that makes 100 texts, 50 buttons and 40 tickers.
void build_room(Engine& e, int objects) {
    auto& canvas = e.create_object("Canvas");
    for (int i = 0; i < objects; ++i) {
        auto& o = e.create_object("o" + std::to_string(i), &canvas);
        o.set_local_position({static_cast<float>(i % 20) * 50 - 500, static_cast<float>(i / 20) * 50 - 800});
        o.add_component<Image>();
        if (i % 4 == 0) o.add_component<Text>("label", 32);
        if (i % 8 == 0) o.add_component<Button>();
        if (i % 10 == 0) o.add_component<Ticker>();
    }
}

void BM_Frame(benchmark::State& state) {
    Engine e;
    // Built ahead of the timed loop, so the figure holds the steps alone.
    build_room(e, static_cast<int>(state.range(0)));
    for (auto _ : state) e.step();
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(400);

void BM_FrameWithDrawList(benchmark::State& state) {
    Engine e;
    build_room(e, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        e.step();
        auto list = build_draw_list(e);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_FrameWithDrawList)->Arg(400);

// One iteration is a whole tap, so its time covers two frames. The tap point equals the local
// position of object 330 (column 10, row 16).
void BM_TapHitTest(benchmark::State& state) {
    Engine e;
    build_room(e, 400);
    for (auto _ : state) {
        e.input().press({0, 0});
        e.step();
        e.input().release({0, 0});
        e.step();
    }
}
BENCHMARK(BM_TapHitTest);

}  // namespace
