/*
 * Keeps a pet's picture on the screen by clamping its x.
 */
#include "pets/PetPlace.h"

#include <algorithm>

#include "core/SceneKit.h"
#include "engine/object/GameObject.h"

void stand_pet_at(engine::GameObject& pet, engine::Vec3 place) {
    const float half_screen = scene_kit::full_screen.size.x / 2;
    const float left = -half_screen - pet.rect_min().x, right = half_screen - pet.rect_max().x;
    // A picture wider than the screen makes right smaller than left; max keeps the clamp's bounds
    // in order.
    place.x = std::clamp(place.x, left, std::max(left, right));
    pet.set_position(place);
}
