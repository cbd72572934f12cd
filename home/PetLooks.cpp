/*
 * Hands the profile's skins and the worn items to resco_sc, which does the loading; the dog and
 * the cat have separate setters and separate selections.
 */
#include "home/PetLooks.h"

#include "core/WornItems.h"
#include "core/logo.h"
#include "core/resco_sc.h"

namespace pet_looks {

void load_skins() {
    resco_sc::dog_skin_setting(logo::dog_skin);
    resco_sc::cat_skin_setting(logo::cat_skin);
}

// Sets all three slots on each call, so a change in one slot reloads the others too.
void dress(PetKind pet) {
    if (pet == PetKind::dog) {
        resco_sc::dog_setting("clothes", WornItems::clothes_select);
        resco_sc::dog_setting("neck", WornItems::neck_select);
        resco_sc::dog_setting("hat", WornItems::hat_select);
    } else {
        resco_sc::cat_setting("clothes", WornItems::cat_clothes_select);
        resco_sc::cat_setting("neck", WornItems::cat_neck_select);
        resco_sc::cat_setting("hat", WornItems::cat_hat_select);
    }
}

}  // namespace pet_looks
