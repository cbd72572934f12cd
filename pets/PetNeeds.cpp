/*
 * Binds one pet's set of references to the profile, so that writing through a PetNeeds changes the
 * profile value itself.
 */
#include "pets/PetNeeds.h"

#include "core/logo.h"

PetNeeds PetNeeds::of(PetKind pet) {
    if (pet == PetKind::dog) {
        return {logo::hungry,    logo::energy,         logo::feel, logo::dirty,
                logo::dog_first, logo::dog_start_date, logo::poo_};
    }
    return {logo::cat_hungry, logo::cat_energy,     logo::cat_feel, logo::cat_dirty,
            logo::cat_first,  logo::cat_start_date, logo::poo_cat};
}
