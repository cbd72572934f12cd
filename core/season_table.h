#pragma once
// The season of the room by the calendar: which background the room and the walk show and which pair
// of falling-leaf sprites falls. The month is cut into four weeks, and a few holidays of every year
// have their own background.
#include "engine/core/DateTime.h"

struct Season {
    // First of the two falling-leaf sprites: 0, 2, 4 or 6.
    int fall_num = 0;
    // Background sprite, 0 to 7.
    int background = 0;
    bool operator==(const Season&) const = default;
};

Season season_of(const engine::DateTime& date);
