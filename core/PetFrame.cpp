#include "core/PetFrame.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

void show_pet_frame(engine::Image* image, const engine::Sprite& frame) {
    if (!image) return;
    image->set_sprite(frame);
    image->set_native_size();
    if (frame) image->game_object().set_pivot(frame.data()->pivot);
}
