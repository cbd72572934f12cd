/*
 * Moves a bath tool with the pointer and turns what lies under it into bubbles, cleanliness and
 * the pet's pose. Both drag handlers begin with follow_pointer, which records the pointer in
 * mousePos and the last object hit in target; leave_bubble and show_pet then work from those two.
 * For the sponge, status and time form a small cycle: a bubble disarms it, a later touch of the
 * pet starts time_check, and that arms it again after the pause.
 */
#include "home/Shower.h"

#include <algorithm>

#include "core/resco_sc.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "home/PetProfile.h"
#include "home/RoomCalls.h"
#include "home/RoomPets.h"
#include "home/menu.h"
#include "home/seams/RoomPools.h"
#include "pets/Pet.h"

namespace {

// The menu's choice of pet wins; without a menu the bath falls to the room's current pet.
PetKind bathed() { return menu::scrip ? menu::scrip->bath_pet : room_pets::current(); }

bool is_bathed(const engine::GameObject& o) {
    return (o.name() == "Dog" && bathed() == PetKind::dog) || (o.name() == "Cat" && bathed() == PetKind::cat);
}

// The native size is set after the sprite because the pose sprites may differ in size.
void show_frame(engine::Image* image, const engine::Sprite& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->set_native_size();
}

}  // namespace

// Objects with any other name are ignored, so callers may pass target even when the last hit was a
// bubble.
void Shower::show_pet(const engine::GameObject* pet, bool happy) {
    if (!pet) return;
    if (pet->name() == "Dog") show_frame(star_img, resco_sc::star_sprite[happy ? 1 : 0]);
    if (pet->name() == "Cat") show_frame(cat_img, resco_sc::shower_sprite[happy ? 3 : 0]);
}

engine::GameObject* Shower::follow_pointer(engine::GameObject& tool) {
    engine::Vec2 pointer = engine::Engine::current().input().pointer_position();
    mousePos = pointer;
    engine::Vec3 at = tool.position();
    tool.set_position({pointer.x, pointer.y, at.z});
    engine::Collider2D* hit = engine::physics_2d().overlap_point(mousePos);
    // A miss leaves target as it was, so the handlers can still put the pet last touched back to
    // rest after the pointer has left it.
    if (hit) target = &hit->game_object();
    return hit ? &hit->game_object() : nullptr;
}

void Shower::Ondrag(engine::GameObject& Obj) {
    engine::GameObject* found = follow_pointer(Obj);
    if (found && is_bathed(*found)) {
        engine::GameObject* free = status ? RoomPools::take(&RoomPools::GetPooledObject_bubble) : nullptr;
        if (free) {
            bubble_group = free;
            // Also reached when the pool gives no bubble. A running time_check is left alone,
            // since restarting it on every drag event would keep pushing the re-arming back.
            leave_bubble();
        } else if (!time) {
            time = start_routine(time_check());
        }
    } else if (!found || found->tag() != "bubble") {
        show_pet(target, false);
    }
}

void Shower::leave_bubble() {
    engine::Random& random = engine::effect_random();
    room::play(buble_sound, "sound", 0.5f);
    show_pet(target, true);
    bubble_group->set_position({mousePos.x, mousePos.y, 100});
    if (auto* image = bubble_group->get_component<engine::Image>()) {
        image->sprite = bublle_sprite[static_cast<size_t>(random.range_int(0, 5))];
        image->color = {1, 1, 1, 0.7f};
    }
    float s = random.range_float(3.2f, 6.0f);
    bubble_group->set_local_scale({s, s, 1});
    bubble_group->set_active(true);
    status = false;
    const PetProfile& pet = PetProfile::of(bathed());
    // A higher value means cleaner: 0.5 becomes 0.6, and 0.95 stops at 1.
    pet.dirty = std::min(1.0f, pet.dirty + 0.1f);
    if (Pet* live = room_pets::pet(bathed())) live->apply_dirt_tint();
}

engine::Routine Shower::time_check() {
    status = false;
    co_await engine::seconds(0.05);
    // Clearing the handle lets Ondrag start the next wait; while it is set, no other begins.
    time = {};
    status = true;
}

void Shower::Ondrag_water(engine::GameObject& Obj) {
    // Drag events repeat, so the sound starts only if it is not already playing; enddrag_water
    // stops it by the same name.
    if (!room::sound_named(water_sound.name())) room::play(water_sound, "sound", 0.5f, true);
    engine::GameObject* found = follow_pointer(Obj);
    if (auto* image = Obj.get_component<engine::Image>()) image->sprite = shower_water_sprite[1];
    if (found && (found->tag() == "star" || found->tag() == "bubble")) {
        if (found->tag() == "star") show_pet(found, true);
    } else if (!found || found->tag() != "shower") {
        show_pet(target, false);
    }
}

void Shower::enddrag_water(engine::GameObject& Obj) {
    room::stop_sound(water_sound.name());
    if (auto* image = Obj.get_component<engine::Image>()) image->sprite = shower_water_sprite[0];
    show_pet(target, false);
}
