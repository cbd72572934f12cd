#include "engine/sdl/WindowLoop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

void run_window_loop(Engine& engine, WindowRenderer& window, WindowLoopOptions options) {
    const double ticks_per_us = static_cast<double>(SDL_GetPerformanceFrequency()) / 1e6;
    Uint64 last = SDL_GetPerformanceCounter();
    // Frames last as long as the active scene's rate says, so the owed time is counted against the clock's
    // next frame each time.
    const Clock& clock = engine.clock();
    int64_t owed_us = clock.next_frame_us();  // the first frame runs at once
    int64_t skipped_us = 0;
    while (!engine.quit_requested()) {
        if (options.before_events) options.before_events();
        if (!window.pump_events(engine)) break;
        Uint64 now = SDL_GetPerformanceCounter();
        int64_t elapsed = static_cast<int64_t>(static_cast<double>(now - last) / ticks_per_us);
        last = now;
        if (engine.application_paused()) {
            skipped_us += elapsed;
        } else {
            owed_us += elapsed;
        }
        const int64_t frame_us = clock.next_frame_us();
        int64_t frames = owed_us / frame_us;
        if (frames > options.max_frames_per_render) {
            skipped_us += (frames - options.max_frames_per_render) * frame_us;
            owed_us -= (frames - options.max_frames_per_render) * frame_us;
            frames = options.max_frames_per_render;
        }
        if (skipped_us > 0) {
            // Real time that ran no frames still passes on the device's clocks.
            engine.add_time_away(static_cast<double>(skipped_us) / 1e6);
            skipped_us = 0;
        }
        if (engine.application_paused()) {
            window.wait_for_events(100);
            continue;
        }
        for (int64_t i = 0; i < frames && !engine.quit_requested(); ++i) {
            owed_us -= clock.next_frame_us();
            engine.step();
        }
        if (frames > 0) {
            window.present(build_draw_list(engine));
        } else {
            SDL_Delay(static_cast<Uint32>(std::max<int64_t>(0, clock.next_frame_us() - owed_us) / 1000));
        }
    }
}

}  // namespace engine
