#pragma once
// The action reward table: what one finished action pays, by its key. A key without a row ("pass" and
// anything unknown) pays nothing and only checks the level.
#include <optional>
#include <span>
#include <string_view>

#include "pets/PetKind.h"
#include "pets/PetNeeds.h"

// Where a need change takes its size from, when not from the row itself.
enum class Strength { none, food, treat, toy, scratcher, squeaky_toy, toilet };
enum class TickEffect { keep, stop, restart };
enum class Hearts { none, normal, mission };

// amount is the change itself, or with a strength the sign it is applied with. A rise is capped at 1,
// a fall floored at 0.
struct NeedChange {
    Need need;
    float amount;
    Strength strength = Strength::none;
};

struct RewardRow {
    std::string_view key;
    std::optional<PetKind> only;  // the pet the row belongs to; none for both
    TickEffect tick;
    std::string_view mission;  // the daily mission kind counted down, or empty
    int counter;               // the achievement counter raised by one, or -1
    bool counter_first;        // raised before anything else is paid
    Hearts hearts;
    std::span<const NeedChange> changes;
};

const RewardRow* reward_row(std::string_view key, PetKind pet);
