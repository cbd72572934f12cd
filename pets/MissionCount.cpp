/*
 * Passes the count on to Missions under the pet's name, "dog" or "cat".
 */
#include "pets/MissionCount.h"

#include "core/seams/Missions.h"

void count_down_mission(PetKind pet, std::string_view kind) {
    Missions::count_down(pet == PetKind::dog ? "dog" : "cat", kind);
}
