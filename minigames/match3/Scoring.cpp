/*
 * Works out points and times the combo on plain fields that its caller shares.
 */
#include "minigames/match3/Scoring.h"

#include <cmath>

#include "minigames/match3/MatchKit.h"

namespace match3 {

// With a factor of 0.1, 10 base points at combo 3 give 2 x 0.1 x 10 + 10 = 12.
void Scoring::AddScore(int basePoint) {
    const float base = static_cast<float>(basePoint);
    const float points = static_cast<float>(combo - 1) * Constants::comboFactor * base + base;
    curScore += static_cast<int>(std::nearbyint(points));
}

// combo itself stays unchanged here; only the window is reset.
int Scoring::next_combo() {
    comboCheckTime = 0;
    comboCheck = true;
    return combo + 1;
}

// Time counts only while the board is settled, so falling blocks never use up the window.
bool Scoring::lapses(float seconds, bool settled) {
    if (!comboCheck || !settled) return false;
    comboCheckTime += seconds;
    if (combo == 0 || comboCheckTime <= Constants::comboCheckMaxTime) return false;
    comboCheck = false;
    return true;
}

}  // namespace match3
