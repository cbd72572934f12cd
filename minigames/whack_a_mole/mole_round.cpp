/*
 * Holds the rules of a round without touching the scene: the draws take their generator from the
 * caller, and MoleRound keeps the score and the bar's fill between 0 and 1.
 */
#include "minigames/whack_a_mole/mole_round.h"

#include <algorithm>

namespace whack_a_mole {

namespace {

int draw_hole(engine::Random& random) { return random.range_int(0, hole_count); }

}  // namespace

std::vector<int> spawn_pass(const std::array<bool, hole_count>& busy, int score, engine::Random& random) {
    int first = draw_hole(random);
    // A busy first hole gives up the whole pass, so crowded meadows get new moles more slowly.
    if (busy[static_cast<size_t>(first)]) return {};
    std::vector<int> holes{first};
    if (score < 100) return holes;
    int second = draw_hole(random);
    if (busy[static_cast<size_t>(second)] || second == first) return holes;
    holes.push_back(second);
    if (score < 200) return holes;
    int third = draw_hole(random);
    if (!busy[static_cast<size_t>(third)] && third != first && third != second) holes.push_back(third);
    return holes;
}

bool draw_bomb(engine::Random& random) { return random.range_int(0, 100) < 30; }

bool draw_fast_rise(engine::Random& random) { return random.range_int(0, 100) > 64; }

void MoleRound::bomb() { time_fill_ = std::max(0.0f, time_fill_ - 0.1f); }

bool MoleRound::bar_step() {
    // Tested before draining: the step that brings the bar to 0 still returns false, and the next
    // one ends the game.
    if (time_fill_ <= 0) return true;
    time_fill_ = std::max(0.0f, time_fill_ - 0.01f);
    return false;
}

}  // namespace whack_a_mole
