/*
 * Notes when the game went away and judges the length of the absence on return.
 */
#include "minigames/frame/AwayRule.h"

bool AwayRule::should_quit(bool paused, long long now) {
    if (paused) {
        if (!bPaused) {
            bPaused = true;
            paused_at = now;
        }
        return false;
    }
    if (!bPaused) return false;
    // Whole minutes count: 599 seconds give 9 and play goes on, 600 give 10 and quit.
    if ((now - paused_at) / 60 >= quit_after_minutes) return true;
    bPaused = false;
    return false;
}
