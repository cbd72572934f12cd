#pragma once
// The pets as the room's buttons reach them: the live component of each (none while that pet is not in
// the room) and its status, which reads from the profile even then.
#include <string>

#include "pets/PetKind.h"

class Pet;

namespace room_pets {

Pet* pet(PetKind kind);
std::string status(PetKind kind);
inline PetKind other(PetKind kind) { return kind == PetKind::dog ? PetKind::cat : PetKind::dog; }
// The pet named by logo::pet: "dog", or the cat for anything else.
PetKind current();

}  // namespace room_pets
