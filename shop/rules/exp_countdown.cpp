/*
 * Splits the elapsed seconds into minutes and seconds and derives the icon's fill and the
 * remaining time from them.
 */
#include "shop/rules/exp_countdown.h"

namespace shop_rules {

ExpTick exp_tick(int64_t elapsed_seconds) {
    if (elapsed_seconds < 0) elapsed_seconds = 0;
    ExpTick tick;
    tick.minutes = elapsed_seconds / 60;
    tick.seconds = static_cast<int>(elapsed_seconds % 60);
    // The factor is -1/60 and only whole minutes count, so the fill drops in steps: 15 minutes
    // give 0.75.
    tick.fill = static_cast<float>(tick.minutes) * -0.016666668f + 1.0f;
    // Both parts count down from 59, so the hour opens at "59:59", and 90 elapsed seconds (1
    // minute, 30 seconds) show "58:29".
    tick.text = std::to_string(59 - tick.minutes) + ":" + std::to_string(59 - tick.seconds);
    return tick;
}

}  // namespace shop_rules
