/*
 * Fits an image to a pet's frame and switches the worn-item layers on or off.
 */
#include "core/PetFrame.h"

#include "core/WornItems.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

void show_pet_frame(engine::Image* image, const engine::Sprite& frame) {
    if (!image) return;
    image->set_sprite(frame);
    image->set_native_size();
    // An empty sprite has no data to read, so the old pivot stays.
    if (frame) image->game_object().set_pivot(frame.data()->pivot);
}

void show_worn_layers(const std::array<engine::Image*, 3>& layers, bool dog) {
    const std::array<int, 3> worn = WornItems::of(dog);
    for (size_t slot = 0; slot < layers.size(); ++slot) {
        // Item 0 means nothing worn.
        if (layers[slot]) layers[slot]->game_object().set_active(worn[slot] != 0);
    }
}
