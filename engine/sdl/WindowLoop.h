#pragma once
// The window's main loop: engine frames follow real time at the engine's 50
// frames a second, and each rendered frame catches up at most a few frames,
// so a stall (a dragged window, a slow frame) slows the game rather than
// making it race. Time the game could not catch up, and time spent
// minimised, still passes on the device clock.
#include <functional>

#include "engine/sdl/WindowRenderer.h"

namespace engine {

class Engine;

struct WindowLoopOptions {
    int max_frames_per_render = 4;
    // Runs before each pass of the loop reads the window's events (a test's player acts there).
    std::function<void()> before_events;
};

// Runs until the engine asks to quit or the window is closed.
void run_window_loop(Engine& engine, WindowRenderer& window, WindowLoopOptions options = {});

}  // namespace engine
