#pragma once
// The room's furniture that the pets place themselves against, by its index in the room's list of room
// objects; the saved furniture places (interior_location_x / _y of logo) use the same index. Index 6 is a
// room object no pet uses.
#include <cstddef>

enum class RoomObject {
    dog_cushion = 0,
    bowl = 1,
    dog_toilet = 2,
    ball = 3,  // shared by both pets
    squeaky_toy = 4,
    carpet = 5,
    cat_cushion = 7,
    cat_toilet = 8,
    scratcher = 9,
};

constexpr size_t index_of(RoomObject object) { return static_cast<size_t>(object); }
