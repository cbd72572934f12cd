#pragma once
// The four needs of one pet and the other profile values kept per pet, as references to the profile
// values of that pet (hungry or cat_hungry, ...). Cleanliness is kept under the name dirty, 1 meaning
// clean.
#include <array>

#include "core/ProfileValue.h"
#include "pets/PetKind.h"

// The needs by name; the decision loop weighs the first three in this order.
enum class Need { hunger, energy, feel, cleanliness };

struct PetNeeds {
    ProfileFloat& hungry;
    ProfileFloat& energy;
    ProfileFloat& feel;
    ProfileFloat& dirty;
    ProfileInt& adopted;  // 1 when the pet is the player's
    ProfileText& start_date;
    std::array<bool, 3>& poo;

    static PetNeeds of(PetKind pet);
};
