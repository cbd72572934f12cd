// The real home room with both pets: frames headless, a simulated stretch of
// game time, and frames drawn in software at 1080 x 1920 beside a bare SDL2
// loop drawing the same sprites and rectangles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "BareLoop.h"
#include "Goals.h"
#include "RoomSetup.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/OffscreenRenderer.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

const RoomSetup& room() {
    static RoomSetup setup;
    return setup;
}

// The room after its first second, its title tapped away as a player does.
std::unique_ptr<app::GameHost> open_room() {
    auto host = room().start();
    engine::Engine& engine = host->engine();
    engine.run_seconds(1);
    if (engine::GameObject* title = engine.find("title")) {
        engine.input().press(title->world_center());
        engine.step();
        engine.input().release(title->world_center());
        engine.step();
    }
    engine.run_seconds(1);
    return host;
}

void BM_HomeRoomFrameHeadless(benchmark::State& state) {
    auto host = open_room();
    auto counts = count_tree(host->engine());
    for (auto _ : state) host->engine().step();
    state.counters["objects"] = counts.objects;
    state.counters["active"] = counts.active;
    state.counters["components"] = counts.components;
}
BENCHMARK(BM_HomeRoomFrameHeadless)->Unit(benchmark::kMicrosecond);

// Game seconds simulated headless; a whole day with FENLOWE_BENCH_DAY=1.
double simulated_seconds() {
    const char* day = std::getenv("FENLOWE_BENCH_DAY");
    return day && std::string(day) == "1" ? 86400 : 3600;
}

void BM_SimulatedGameTime(benchmark::State& state) {
    const int frames = static_cast<int>(simulated_seconds() * engine::Clock::default_frames_per_second);
    for (auto _ : state) {
        state.PauseTiming();
        auto host = open_room();
        std::vector<double> frame_us;
        frame_us.reserve(static_cast<size_t>(frames));
        int commits = 0;
        host->engine().prefs().set_commit_hook([&commits] { ++commits; });
        state.ResumeTiming();
        const auto start = Clock::now();
        for (int i = 0; i < frames; ++i) {
            const auto before = Clock::now();
            host->engine().step();
            frame_us.push_back(micros(Clock::now() - before));
        }
        const double wall_seconds = micros(Clock::now() - start) / 1e6;
        state.PauseTiming();
        host->engine().prefs().set_commit_hook({});
        const double commits_a_second = commits / simulated_seconds();
        state.counters["commits_a_second"] = commits_a_second;
        // The pets live through the stretch: a need tick a second for both, and their actions now and then.
        record_against("store commits a game second (need ticks and actions)", commits_a_second, "", 1.2);
        std::sort(frame_us.begin(), frame_us.end());
        const double p99 = frame_us[frame_us.size() * 99 / 100];
        const double median = frame_us[frame_us.size() / 2];
        const double real_time = simulated_seconds() / wall_seconds;
        state.counters["x_real_time"] = real_time;
        state.counters["median_us"] = median;
        state.counters["p99_us"] = p99;
        state.counters["max_us"] = frame_us.back();
        record_against("headless simulation (x real time)", real_time, "x", 2000, true);
        record_against("  a game day at that speed", 86400 / real_time, "s", 45);
        record_against("update per frame, p99", p99, "us", 1000);
        record({"update per frame, median / max", median, "us",
                "max " + std::to_string(static_cast<int>(frame_us.back())) + " us", true});
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SimulatedGameTime)->Iterations(1)->Unit(benchmark::kMillisecond);

// The room's whole frame (update and drawing), and its sprites and rectangles drawn by the engine
// and by the bare loop frame by frame in turn, so that a busy machine slows them alike.
void BM_DrawingBesideBareSdl(benchmark::State& state) {
    auto host = open_room();
    engine::OffscreenRenderer renderer(1080, 1920);
    engine::OffscreenRenderer sprite_renderer(1080, 1920);
    const engine::DrawList first = engine::build_draw_list(host->engine());
    BareLoop bare;
    renderer.present(first);
    sprite_renderer.present(drawn_by_both(first));
    bare.draw(first);
    double frame_us = 0, ours_us = 0, bare_us = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        host->engine().step();
        const engine::DrawList list = engine::build_draw_list(host->engine());
        renderer.present(list);
        auto frame_end = Clock::now();
        const engine::DrawList both = drawn_by_both(list);
        auto sprites_start = Clock::now();
        sprite_renderer.present(both);
        auto bare_start = Clock::now();
        bare.draw(both);
        auto bare_end = Clock::now();
        frame_us += micros(frame_end - start);
        ours_us += micros(bare_start - sprites_start);
        bare_us += micros(bare_end - bare_start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_ms"] = frame_us / n / 1000;
    state.counters["sprites_ms"] = ours_us / n / 1000;
    state.counters["bare_ms"] = bare_us / n / 1000;
    state.counters["ratio"] = ours_us / bare_us;
    state.counters["bare_draws"] = static_cast<double>(bare.draws());
    state.counters["draws"] = static_cast<double>(first.commands().size());
    record_against("software drawing 1080x1920, sprites / bare SDL2 loop", ours_us / bare_us, "x", 1.10);
    record({"  the same draws: engine", ours_us / n / 1000, "ms", "", true});
    record({"  sprites and rectangles", static_cast<double>(bare.draws()), "", "", true});
    record({"  the same draws: bare SDL2 loop", bare_us / n / 1000, "ms", "", true});
    record_against("the room's whole frame drawn", frame_us / n / 1000, "ms", 25);
    record({"  its draws", static_cast<double>(first.commands().size()), "", "", true});
}
BENCHMARK(BM_DrawingBesideBareSdl)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

}  // namespace bench
