/*
 * Measures a window in a process of its own and hands the figures back as text. run_window_child
 * forks, chooses the SDL driver through the environment, runs this same program again and parses
 * the answer; window_child_main is the child's side, which runs the bare window, the start or the
 * tour and prints one "figures" line. Those two functions must agree on the order of the fields in
 * that line. XvfbDisplay owns the X server whose display name is passed to the children.
 */
#include "WindowTour.h"

#include <SDL.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "RoomSetup.h"
#include "core/SceneIndex.h"
#include "core/loading.h"
#include "engine/core/FrameCosts.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/WindowRenderer.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

// A frame is slow only above this, not at it. The printed labels spell out "20 ms" themselves and
// have to change with it.
constexpr double slow_frame_ms = 20;
// A while in each stop of the tour: fifteen stops of 20 s of game time make five minutes of play.
constexpr int frames_a_stop = 1000;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Reads the status file label by label; the value is in kB, so 153600 gives 150 MB. Without a
// VmRSS line the result is 0.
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

void count_frame(WindowFigures& figures, double ms, const char* where) {
    ++figures.frames;
    if (ms > slow_frame_ms) ++figures.slow_frames;
    // Strictly greater, so the first of equally slow frames keeps its place.
    if (ms > figures.worst_frame_ms) {
        figures.worst_frame_ms = ms;
        figures.worst_where = where;
    }
}

WindowFigures run_bare() {
    WindowFigures figures;
    const auto start = Clock::now();
    // Figures returned early have no frames and no first frame time, which window_child_main turns
    // into a failed exit.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return figures;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) return figures;
    auto frame = [&] {
        SDL_Event event;
        // Drains the queue, so that events do not pile up over the run.
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderDrawColor(renderer, 255, 250, 240, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    };
    frame();
    // Timed from before SDL's start, and left out of count_frame: the worst frame is sought among
    // the later ones only.
    figures.first_frame_ms = ms_since(start);
    for (int i = 0; i < frames_a_stop; ++i) {
        const auto before = Clock::now();
        frame();
        count_frame(figures, ms_since(before), "bare");
    }
    // Read while the window and renderer still exist, so that their memory is in the figure.
    figures.resident_mb = resident_mb();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return figures;
}

// Where one frame's time went: the game thread's parts as the engine counts them (FrameCosts.h), and
// the loop's own steps around them.
struct FrameTimes {
    // The four parts follow one another and come close to total. The costs are a finer split of
    // the same time and must not be added on top.
    double total = 0, events = 0, step = 0, draw_list = 0, paint = 0;
    engine::FrameCosts costs;
};

std::string describe(const FrameTimes& t) {
    using engine::FrameCost;
    auto cost = [&](FrameCost c) { return t.costs.ms(c); };
    char text[320];
    // The time inside WindowRenderer::present includes the engine's present cost, so that is taken
    // off to show drawing alone: a paint of 12.0 with a present of 9.0 prints "draw 3.0" and
    // "present 9.0".
    std::snprintf(text, sizeof text,
                  "%.1f ms: events %.1f, step %.1f (scene change %.1f, starts %.1f, prefs commit %.1f), "
                  "draw list %.1f, draw %.1f (textures %.1f, text %.1f), present %.1f",
                  t.total, t.events, t.step, cost(FrameCost::scene_change), cost(FrameCost::starts),
                  cost(FrameCost::prefs_commit), t.draw_list, t.paint - cost(FrameCost::present),
                  cost(FrameCost::textures), cost(FrameCost::text), cost(FrameCost::present));
    return text;
}

struct GameWindow {
    // The window comes first because the host is started with its pixel size. The host must be set
    // before frame() is called, and as the later member it is destroyed before the window.
    engine::WindowRenderer window{engine::WindowOptions{"Fenlowe", 540, 960, false}};
    std::unique_ptr<app::GameHost> host;

    FrameTimes frame() {
        FrameTimes times;
        // The costs are one shared tally; clearing it here and copying it at the end makes the
        // copy belong to this frame alone.
        engine::frame_costs().clear();
        engine::Engine& engine = host->engine();
        const auto start = Clock::now();
        window.pump_events(engine);
        times.events = ms_since(start);
        const auto step = Clock::now();
        engine.step();
        times.step = ms_since(step);
        const auto listing = Clock::now();
        const engine::DrawList list = engine::build_draw_list(engine);
        times.draw_list = ms_since(listing);
        const auto paint = Clock::now();
        window.present(list);
        times.paint = ms_since(paint);
        times.total = ms_since(start);
        times.costs = engine::frame_costs();
        return times;
    }
};

// From the window's creation to the boot's first frame, then the home room's first frame.
WindowFigures run_start(const std::string& folder) {
    WindowFigures figures;
    const auto start = Clock::now();
    GameWindow game;
    game.host = RoomSetup::start_in(folder, "", game.window.pixel_width(), game.window.pixel_height());
    game.frame();
    figures.first_frame_ms = ms_since(start);
    // A fresh clock, so that the boot's first frame stays out of the home room's time, while
    // opening the scene is part of it.
    const auto home = Clock::now();
    game.host->engine().open_scene_now(scene_index::home);
    game.frame();
    count_frame(figures, ms_since(home), "the home room's first frame");
    // Fifty frames, a second of game time, run uncounted so that the memory is read from a room in
    // use.
    for (int i = 0; i < 50; ++i) game.frame();
    figures.resident_mb = resident_mb();
    return figures;
}

struct Stop {
    const char* name;
    int scene;  // opened through the loader; -1: the shop, opened from the room's bar
};

// The shop has to follow the room, since its button is looked up in the scene then open. Another
// stop means a new array size and a longer tour.
constexpr std::array<Stop, 15> tour{{
    {"room", scene_index::home},
    {"shop", -1},
    {"walk", scene_index::walk},
    {"poo dodge", scene_index::poo_dodge},
    {"card match", scene_index::card_match},
    {"whack-a-mole", scene_index::whack_a_mole},
    {"match three", scene_index::match_three},
    {"tunnel", scene_index::tunnel},
    {"bullet dodge", scene_index::bullet_dodge},
    {"left right sort", scene_index::left_right_sort},
    {"stacking", scene_index::stacking},
    {"car chase", scene_index::car_chase},
    {"orbit", scene_index::orbit},
    {"ice cup", scene_index::ice_cup},
    {"2048", scene_index::game_2048},
}};

// Press and release fall in neighbouring frames, so a step runs between them. Callers pass 0 and
// then 1.
void tap(engine::Engine& engine, engine::Vec2 at, int frame) {
    if (frame % 2 == 0) {
        engine.input().press(at);
    } else {
        engine.input().release(at);
    }
}

// A frame of the tour, with where it was.
struct TourFrame {
    const char* stop;
    int frame;  // counted from the stop's first
    FrameTimes times;
};

std::string describe(const TourFrame& f) {
    return std::string(f.stop) + ", frame " + std::to_string(f.frame) + ", " + describe(f.times);
}

// Every stop played a while: the games tapped in the middle twice a second, so that they start and play.
// The slowest frames are named on the bench's standard error with where their time went.
WindowFigures run_tour(const std::string& folder) {
    constexpr size_t slowest_kept = 8;
    WindowFigures figures;
    std::vector<TourFrame> slowest;
    GameWindow game;
    game.host = RoomSetup::start_in(folder, "home", game.window.pixel_width(), game.window.pixel_height());
    // Drawn but not counted: the window's first frame is the business of the "start" run.
    game.frame();
    engine::Engine& engine = game.host->engine();
    for (const Stop& stop : tour) {
        // Every frame is counted twice, here for the stop's own report and in figures for the
        // whole tour.
        WindowFigures here;
        // The room is already open at the first stop and is not loaded again. Frames right after
        // the call count for the new stop, so a slow scene change shows under the stop it leads
        // to.
        if (stop.scene >= 0 && engine.active_scene().build_index() != stop.scene) loading::open(stop.scene);
        const bool plays =
            stop.scene != scene_index::home && stop.scene >= 0 && stop.scene != scene_index::walk;
        for (int i = 0; i < frames_a_stop; ++i) {
            if (stop.scene < 0 && i < 2) {
                // Looked up again for the release, so no object pointer is held across a step.
                if (engine::GameObject* shop = engine.find("shop")) tap(engine, shop->world_center(), i);
            } else if (plays && i % 25 < 2) {
                // The remainder is passed, not i: at i = 25 it is 0 and presses, at 26 it is 1 and
                // releases, whereas 25 itself is odd and would release first.
                tap(engine, {0, 0}, i % 25);
            }
            const TourFrame frame{stop.name, i, game.frame()};
            count_frame(figures, frame.times.total, stop.name);
            count_frame(here, frame.times.total, stop.name);
            // Add, sort, drop the last: the list holds the eight slowest so far, slowest first.
            // This happens after the frame's clock has stopped and adds nothing to the figures.
            slowest.push_back(frame);
            std::sort(slowest.begin(), slowest.end(),
                      [](const TourFrame& a, const TourFrame& b) { return a.times.total > b.times.total; });
            if (slowest.size() > slowest_kept) slowest.pop_back();
        }
        // Each stop on the bench's standard error, to show where the slow frames were.
        std::fprintf(stderr, "  %-16s slowest frame %7.1f ms, %4d of %d over 20 ms, resident %.0f MB\n",
                     stop.name, here.worst_frame_ms, here.slow_frames, here.frames, resident_mb());
    }
    // These reports go to standard error because standard output is the pipe the parent reads its
    // figures from.
    std::fprintf(stderr, "  the slowest frames:\n");
    for (const TourFrame& frame : slowest) std::fprintf(stderr, "    %s\n", describe(frame).c_str());
    // The bare stop name left by count_frame gives way to the full description. It has to stay on
    // one line, as the parent reads it up to the line's end.
    if (!slowest.empty()) figures.worst_where = describe(slowest.front());
    figures.resident_mb = resident_mb();
    return figures;
}

}  // namespace

XvfbDisplay::XvfbDisplay() {
    // A display no other server holds, from well above the ones people start by hand.
    for (int number = 140; number < 200 && display_.empty(); ++number) {
        const std::string name = ":" + std::to_string(number);
        if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) continue;
        pid_ = fork();
        if (pid_ == 0) {
            execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            // _exit skips the exit handlers and static destructors copied from the parent, which
            // are not this child's to run.
            _exit(127);
        }
        if (pid_ < 0) return;
        // It listens once its socket is there; one that could not take the display has gone.
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        // Up to 100 waits of 50 ms, about five seconds for each display number.
        for (int wait = 0; wait < 100; ++wait) {
            // 0 means the server is still running; anything else ends the wait, and the next
            // number is tried.
            if (waitpid(pid_, nullptr, WNOHANG) != 0) break;
            if (std::filesystem::exists(socket)) {
                display_ = name;
                break;
            }
            usleep(50'000);
        }
        if (display_.empty()) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }
}

XvfbDisplay::~XvfbDisplay() {
    // Zero or less means no server was started. The check matters, since kill with -1 would signal
    // every process this user may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Waiting lets the server finish its own cleanup and leaves no zombie.
    waitpid(pid_, nullptr, 0);
}

// Blocks until the child has ended. If the child fails or prints no figures line, the result is
// false and figures stays as it was.
bool run_window_child(const std::string& kind, const std::string& display, const std::string& data_folder,
                      WindowFigures& figures) {
    int ends[2];
    if (pipe(ends) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        // Only standard output goes into the pipe; standard error stays shared, so the tour's
        // reports still reach the console.
        dup2(ends[1], STDOUT_FILENO);
        // Each branch also removes the other's variable; otherwise one inherited from the parent's
        // environment could choose the driver.
        if (display.empty()) {
            unsetenv("DISPLAY");
            setenv("SDL_VIDEODRIVER", "dummy", 1);
        } else {
            setenv("DISPLAY", display.c_str(), 1);
            unsetenv("SDL_VIDEODRIVER");
        }
        // Runs this same program from a fresh image, so the parent's memory does not count in the
        // child's resident figure.
        execl("/proc/self/exe", "fenlowe_bench", "--window-child", kind.c_str(), data_folder.c_str(),
              static_cast<char*>(nullptr));
        // A plain exit would run the parent's static destructors here, and a RoomSetup among them
        // would delete the data folder still in use.
        _exit(127);
    }
    // The read below sees the end only when no write end is open, the parent's own included.
    close(ends[1]);
    std::string answer;
    char buffer[256];
    ssize_t got;
    while ((got = read(ends[0], buffer, sizeof buffer)) > 0) answer.append(buffer, static_cast<size_t>(got));
    close(ends[0]);
    int status = 0;
    // Only after reading to the end: a child blocked on a full pipe would never exit.
    waitpid(child, &status, 0);
    // The child's last line: first, worst, slow, frames, resident, then where the worst frame was.
    const size_t last = answer.rfind("figures ");
    // The search takes the last "figures ", so anything printed before it does no harm.
    if (last == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    // 8 is the length of "figures ", which leaves the numbers at the front.
    std::istringstream line(answer.substr(last + 8));
    line >> figures.first_frame_ms >> figures.worst_frame_ms >> figures.slow_frames >> figures.frames >>
        figures.resident_mb;
    // The place comes last because it may contain spaces, as in "card match": the rest of the line
    // is taken whole.
    std::getline(line >> std::ws, figures.worst_where);
    return static_cast<bool>(line) || line.eof();
}

// Any kind other than "bare" and "start" runs the tour. An exception becomes exit code 1, which
// the parent takes as a failed run.
int window_child_main(const std::string& kind, const std::string& data_folder) {
    WindowFigures figures;
    try {
        figures = kind == "bare"    ? run_bare()
                  : kind == "start" ? run_start(data_folder)
                                    : run_tour(data_folder);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window run: %s\n", e.what());
        return 1;
    }
    // Both tests are needed: a tour sets no first frame time but has frames, and only a run with
    // neither has failed.
    if (figures.first_frame_ms <= 0 && figures.frames == 0) return 1;
    // The leading newline starts a line of its own even after unfinished output, and the "-" gives
    // the parent's last field something to read.
    std::printf("\nfigures %.3f %.3f %d %d %.1f %s\n", figures.first_frame_ms, figures.worst_frame_ms,
                figures.slow_frames, figures.frames, figures.resident_mb,
                figures.worst_where.empty() ? "-" : figures.worst_where.c_str());
    std::fflush(stdout);
    return 0;
}

// The one-minute average of the whole machine, or 0 when it cannot be had.
double load_average() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : 0;
}

}  // namespace bench
