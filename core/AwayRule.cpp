/*
 * Turns the notices of going away and coming back into one decision to quit, carrying only bPaused
 * and paused_at between them.
 */
#include "core/AwayRule.h"

#include "core/logo.h"
#include "engine/Engine.h"

bool AwayRule::should_quit(bool paused, long long now) {
    if (paused) {
        if (!bPaused) {
            bPaused = true;
            paused_at = now;
        }
        return false;
    }
    if (!bPaused) return false;
    // 599 seconds make 9 minutes and play goes on; 600 make 10 and quit.
    if ((now - paused_at) / 60 >= quit_after_minutes) return true;
    bPaused = false;
    return false;
}

bool AwayRule::should_quit_now(bool paused, bool stamp) {
    engine::DeviceClock& clock = engine::Engine::current().device_clock();
    // Must come before should_quit, which sets bPaused and would hide the first notice.
    if (stamp && paused && !bPaused) logo::last_time = clock.now_local().to_text();
    return should_quit(paused, clock.local_epoch_seconds());
}
