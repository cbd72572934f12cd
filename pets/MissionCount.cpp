#include "pets/MissionCount.h"

#include <algorithm>

#include "pets/PetRoom.h"

void count_down_mission(PetKind pet, std::string_view kind) {
    PetRoom* room = PetRoom::current;
    if (!room || room->mission_kind(pet) != kind) return;
    room->set_mission_count(pet, std::max(room->mission_count(pet) - 1, 0));
    room->mission_text(pet);
}
