/*
 * Feeds a clamped, growing share to a callback, testing for the end before each pause.
 */
#include "minigames/match3/StepCount.h"

#include <algorithm>

namespace match3 {

engine::Routine step_count(std::function<void(float share)> apply, double pause) {
    for (float p = 0.04f;; p += 0.04f) {
        apply(std::min(p, 1.0f));
        if (p >= 1) break;
        co_await engine::seconds(pause);
    }
}

}  // namespace match3
