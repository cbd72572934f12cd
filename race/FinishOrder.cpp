/*
 * Compares the two times and keeps the verdict as text, from which verdict() later rebuilds the
 * outcome. With 12.5 against 11.9 the own side loses.
 */
#include "race/FinishOrder.h"

namespace race {

using race_rules::Outcome;

Outcome FinishOrder::decide(float own, float theirs, const char* draw_text) {
    op_time = theirs;
    if (theirs < own) {
        result = "lose";
        return Outcome::lose;
    }
    if (theirs > own) {
        result = "win";
        return Outcome::win;
    }
    result = draw_text;
    return Outcome::draw;
}

std::optional<Outcome> FinishOrder::verdict() const {
    if (result == "win") return Outcome::win;
    if (result == "lose") return Outcome::lose;
    // Draw texts vary, so whatever isn't empty, "win" or "lose" counts as a draw.
    if (!result.empty()) return Outcome::draw;
    return std::nullopt;
}

}  // namespace race
