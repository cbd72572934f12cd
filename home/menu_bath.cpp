// Into the bath and out of it. The bath remembers its pet, so that leaving it acts on the pet that was
// washed whatever the room's pet in focus became meanwhile.
#include <string>

#include "core/logo.h"
#include "core/seams/Ads.h"
#include "engine/Engine.h"
#include "home/PetProfile.h"
#include "home/RoomCalls.h"
#include "home/RoomPets.h"
#include "home/menu.h"
#include "pets/Pet.h"

namespace {

constexpr int busy = 0, clean_enough = 3;
// The bubbles are looked up by name, "bubble0" to "bubble39".
constexpr int bubble_count = 40;

}  // namespace

void menu::enter_bath(PetKind kind, engine::GameObject& btn) {
    const PetProfile& needs = PetProfile::of(kind);
    // Set before the checks, so even a refused press makes this pet the current one.
    logo::pet = needs.label;
    for (PetKind each : {PetKind::dog, PetKind::cat}) {
        Pet* pet = room_pets::pet(each);
        if (pet && PetProfile::of(each).owned()) room::set_shown(pet->level_up, false);
    }
    pulse(&btn);
    click();
    Pet* pet = room_pets::pet(kind);
    if (room_pets::status(kind) != "basic") {
        room::show_message(busy);
        return;
    }
    // A higher value means cleaner: 0.6 is refused, while 0.5 still gets a bath.
    if (needs.dirty > 0.5f) {
        room::show_message(clean_enough);
        return;
    }
    if (!pet) return;
    Ads::request_banner();
    pet->game_object().set_parent(shower_pa);
    pet->shower();
    bath_pet = kind;
    // Kept so that leave_bath can tell whether any washing took place.
    temp_shower = needs.dirty;
    for (engine::GameObject* part : shower_group) room::set_shown(part, true);
    pulse(shower_group[0]);
}

// The back key passes null: there is no button to pulse, and back_key has already played the
// click.
void menu::leave_bath(engine::GameObject* pressed) {
    if (pressed) {
        pulse(pressed);
        click();
    }
    if (Pet* pet = room_pets::pet(bath_pet)) {
        pet->game_object().set_parent(pet_pa);
        // Exact comparison is intended, as the value was copied on entry and any washing makes it
        // differ. A washed pet plays shower_ani; an unwashed one gets its overlays back and
        // returns straight to its idle routine.
        if (float(PetProfile::of(bath_pet).dirty) != temp_shower) {
            pet->start_routine(pet->shower_ani());
        } else {
            pet->show_worn_overlays();
            pet->basic_set();
            pet->restart_main();
        }
    }
    engine::Engine& engine = engine::Engine::current();
    for (int i = 0; i < bubble_count; ++i) {
        // Numbers with no bubble in the scene give null and are passed over.
        if (engine::GameObject* bubble = engine.find("bubble" + std::to_string(i))) bubble->set_active(false);
    }
    for (engine::GameObject* part : shower_group) room::set_shown(part, false);
    Ads::release_banner();
}
