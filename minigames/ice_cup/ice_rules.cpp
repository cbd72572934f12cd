/*
 * Pure functions behind the swing, look and size of the cups; they keep no state, so callers store
 * what comes back.
 */
#include "minigames/ice_cup/ice_rules.h"

namespace ice_rules {

Swing swing(Swing now, float step) {
    now.x += now.left ? step : -step;
    // The direction is set from the side reached: 2.46 plus 0.05 gives 2.51 and turns the cup
    // back, so it oversteps a limit by less than one step.
    if (now.x >= swing_limit || now.x <= -swing_limit) now.left = now.x <= -swing_limit;
    return now;
}

// Draws 0 to 5 give look 2, 6 and 7 give 1, 8 and 9 give 0.
int cup_look(int draw) { return draw < 6 ? 2 : draw < 8 ? 1 : 0; }

float cup_scale(int score, float template_scale) {
    // Tested from the highest score down, so the first match wins: 25 fails 40 and 30 and gives
    // 0.8.
    if (score >= 40) return 0.6f;
    if (score >= 30) return 0.7f;
    if (score >= 20) return 0.8f;
    if (score >= 10) return 0.9f;
    return template_scale;
}

}  // namespace ice_rules
