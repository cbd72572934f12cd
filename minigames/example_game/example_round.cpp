/*
 * Scores taps and counts the seconds down, refusing both at zero so that seconds_left_ stays
 * non-negative.
 */
#include "minigames/example_game/example_round.h"

namespace example_rules {

bool ExampleRound::tap() {
    if (over()) return false;
    score_ += tap_points;
    return true;
}

bool ExampleRound::second_gone() {
    if (over()) return false;
    --seconds_left_;
    return over();
}

}  // namespace example_rules
