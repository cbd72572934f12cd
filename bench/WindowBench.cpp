// The window: start to the first drawn frame and the home room's first frame, then the tour (the
// room, the shop, the walk and every mini-game, five minutes of play in all) with its slowest frame
// and the resident memory at its end. Each under Xvfb and with SDL's dummy driver, beside a bare SDL2
// window in the same run; the load average is printed with each figure, since the machine is shared.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "Goals.h"
#include "RoomSetup.h"
#include "WindowTour.h"

namespace bench {

namespace {

// The load becomes part of the figure's name, and record matches by name: the same figure taken
// again at another load adds a row instead of replacing the old one.
std::string at_load(const std::string& what) {
    char text[32];
    std::snprintf(text, sizeof text, " (load %.1f)", load_average());
    return what + text;
}

// Started on first use and kept until the process exits, so both benchmarks draw on the same
// server.
const XvfbDisplay& xvfb() {
    static XvfbDisplay display;
    return display;
}

struct Driver {
    const char* name;
    std::string display;
};

std::vector<Driver> drivers() {
    std::vector<Driver> all;
    // When no Xvfb came up the display is empty, and the dummy driver alone is measured.
    if (!xvfb().display().empty()) all.push_back({"Xvfb", xvfb().display()});
    all.push_back({"dummy", ""});
    return all;
}

// For each driver, three rounds of a bare window and then the game, each in a child process, so
// that every start pays for SDL's own start and the memory read is that of one window. One failed
// child ends the benchmark, but figures of a driver already finished stay recorded.
void BM_WindowStart(benchmark::State& state) {
    static RoomSetup setup;
    for (auto _ : state) {
        for (const Driver& driver : drivers()) {
            WindowFigures bare, game;
            const std::string bare_best = "bare", game_best = "start";
            WindowFigures best_bare{1e9, 0, 0, 0, 1e9, ""}, best_game{1e9, 1e9, 0, 0, 1e9, ""};
            for (int run = 0; run < 3; ++run) {
                if (!run_window_child("bare", driver.display, setup.data_folder(), bare) ||
                    !run_window_child("start", driver.display, setup.data_folder(), game)) {
                    state.SkipWithError("the window could not run");
                    return;
                }
                // The minimum is taken field by field, so the figures kept may come from different
                // runs. The 1e9 starting values make the first run replace them.
                best_bare.first_frame_ms = std::min(best_bare.first_frame_ms, bare.first_frame_ms);
                best_bare.resident_mb = std::min(best_bare.resident_mb, bare.resident_mb);
                best_game.first_frame_ms = std::min(best_game.first_frame_ms, game.first_frame_ms);
                best_game.worst_frame_ms = std::min(best_game.worst_frame_ms, game.worst_frame_ms);
                best_game.resident_mb = std::min(best_game.resident_mb, game.resident_mb);
            }
            const std::string on = std::string(", ") + driver.name;
            record_against(at_load("window start to first drawn frame" + on), best_game.first_frame_ms, "ms",
                           300);
            record({at_load("  a bare SDL2 window's first frame" + on), best_bare.first_frame_ms, "ms", "",
                    true});
            // A "start" run counts a single frame, the home room's first, so its worst frame is
            // that one.
            record({at_load("  boot hands over to the home room's first frame" + on),
                    best_game.worst_frame_ms, "ms", "", true});
            record({at_load("  resident memory in the room" + on), best_game.resident_mb, "MB",
                    "bare window " + std::to_string(static_cast<int>(best_bare.resident_mb)) + " MB", true});
        }
    }
}
BENCHMARK(BM_WindowStart)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WindowTour(benchmark::State& state) {
    // The folder's name comes from the process id, so this setup uses the same path as the one in
    // BM_WindowStart and prepares it afresh.
    static RoomSetup setup;
    for (auto _ : state) {
        for (const Driver& driver : drivers()) {
            WindowFigures bare, tour;
            if (!run_window_child("bare", driver.display, setup.data_folder(), bare) ||
                !run_window_child("tour", driver.display, setup.data_folder(), tour)) {
                state.SkipWithError("the window could not run");
                return;
            }
            const std::string on = std::string(", ") + driver.name;
            record_against(at_load("tour: slowest frame" + on), tour.worst_frame_ms, "ms", 20);
            // This row carries text, not a measurement: the goal column shows where the slowest
            // frame was, and the 0 is only a filler.
            record({"  where" + on, 0, "", tour.worst_where, true});
            // The comparison is strict, so a limit of 1 means no slow frame at all: 0 is met, 1 is
            // not.
            record_against(at_load("  frames over 20 ms of " + std::to_string(tour.frames) + on),
                           tour.slow_frames, "", 1);
            record(
                {at_load("  a bare SDL2 window's slowest frame" + on), bare.worst_frame_ms, "ms", "", true});
            record_against(at_load("tour: resident memory at its end" + on), tour.resident_mb, "MB", 150);
            record(
                {at_load("  a bare SDL2 window's resident memory" + on), bare.resident_mb, "MB", "", true});
        }
    }
}
BENCHMARK(BM_WindowTour)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
