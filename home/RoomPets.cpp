/*
 * Maps a pet kind to the static state of Dog or cat, so callers such as Interior can treat both
 * pets alike.
 */
#include "home/RoomPets.h"

#include "core/logo.h"
#include "pets/Dog.h"
#include "pets/cat.h"

namespace room_pets {

Pet* pet(PetKind kind) {
    if (kind == PetKind::dog) return Dog::dog_scrip;
    return cat::cat_scrip;
}

std::string status(PetKind kind) { return kind == PetKind::dog ? Dog::dog_status.get() : cat::cat_status.get(); }

PetKind current() { return std::string(logo::pet) == "dog" ? PetKind::dog : PetKind::cat; }

}  // namespace room_pets
