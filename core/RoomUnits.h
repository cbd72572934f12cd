#pragma once
// The room measures its small moves (a coin's step, a bubble's sink, the food's pouring place) in room
// units: one room unit is this many canvas units.
inline constexpr float room_unit = 100.0f;
