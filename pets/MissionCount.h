#pragma once
// Counts the pet's daily mission down by one when it is of `kind`: the count never goes below 0, and the
// mission window's line is refreshed (it marks the mission done at 0).
#include <string_view>

#include "pets/PetKind.h"

void count_down_mission(PetKind pet, std::string_view kind);
