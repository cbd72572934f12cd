// The window: start to the first drawn frame, the home room's first frame
// once the boot hands over, and the resident memory of a window showing the
// room. Each run is a fresh child process, so nothing is warm and the memory
// is the window's alone.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Goals.h"
#include "RoomSetup.h"
#include "core/SceneIndex.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/WindowRenderer.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

struct WindowRun {
    double first_frame_ms = 0;
    double home_frame_ms = 0;
    double resident_mb = 0;
};

double resident_mb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(256, '\n');
    }
    return 0;
}

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

WindowRun run_window(const RoomSetup& setup) {
    WindowRun run;
    const auto start = Clock::now();
    engine::WindowRenderer window(engine::WindowOptions{"Fenlowe", 540, 960, false});
    auto host = setup.start("", window.pixel_width(), window.pixel_height());
    engine::Engine& engine = host->engine();
    window.pump_events(engine);
    engine.step();
    window.present(engine::build_draw_list(engine));
    run.first_frame_ms = ms_since(start);

    const auto home = Clock::now();
    engine.open_scene_now(scene_index::home);
    engine.step();
    window.present(engine::build_draw_list(engine));
    run.home_frame_ms = ms_since(home);
    for (int i = 0; i < 50; ++i) {
        window.pump_events(engine);
        engine.step();
        window.present(engine::build_draw_list(engine));
    }
    run.resident_mb = resident_mb();
    return run;
}

// Runs the window in a child and reads its figures back through a pipe.
bool run_in_child(const RoomSetup& setup, WindowRun& run) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
        WindowRun measured;
        try {
            measured = run_window(setup);
        } catch (...) {
            _exit(1);
        }
        const bool written = write(pipe_ends[1], &measured, sizeof measured) == sizeof measured;
        _exit(written ? 0 : 1);
    }
    close(pipe_ends[1]);
    const bool read_all = read(pipe_ends[0], &run, sizeof run) == sizeof run;
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return read_all && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_WindowStart(benchmark::State& state) {
    static RoomSetup setup;
    WindowRun best{1e9, 1e9, 1e9};
    for (auto _ : state) {
        WindowRun run;
        if (!run_in_child(setup, run)) {
            state.SkipWithError("the window could not run");
            return;
        }
        state.SetIterationTime(run.first_frame_ms / 1000);
        best = {std::min(best.first_frame_ms, run.first_frame_ms),
                std::min(best.home_frame_ms, run.home_frame_ms), std::min(best.resident_mb, run.resident_mb)};
    }
    state.counters["first_frame_ms"] = best.first_frame_ms;
    state.counters["home_frame_ms"] = best.home_frame_ms;
    state.counters["resident_MB"] = best.resident_mb;
    record_against("window: start to first drawn frame", best.first_frame_ms, "ms", 300);
    record({"window: boot hands over to the home room's first frame", best.home_frame_ms, "ms", "", true});
    record_against("window resident memory (home room)", best.resident_mb, "MB", 120);
}
BENCHMARK(BM_WindowStart)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
