#pragma once
// The verdict of an online race, decided from the two racers' finish times as each relays them
// ("over"): the shorter time wins, equal times draw. A racer still running when the other's time
// arrives stops with ten seconds added to its clock, so it loses unless the other left.
#include <optional>
#include <string>

#include "race/RaceRules.h"

namespace race {

class FinishOrder {
  public:
    static constexpr float late_penalty = 10;

    float op_time = 0;
    std::string result;  // "win", "lose" or the pet's draw text, once decided

    // Decides from our finish time and the opponent's, and keeps the verdict.
    race_rules::Outcome decide(float own, float theirs, const char* draw_text);
    // The verdict the exchange decided, if it has.
    std::optional<race_rules::Outcome> verdict() const;
};

}  // namespace race
