#pragma once
// The pets' sprites in the room: their skins' frames and the worn items' overlays.
#include "pets/PetKind.h"

namespace pet_looks {

// Loads both pets' frames for the skins of the profile.
void load_skins();
// Loads the frames of the items the pet wears in each slot.
void dress(PetKind pet);

}  // namespace pet_looks
