#include "shop/RoomLook.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "pets/PetPlace.h"

namespace room_look {

void show_picture(engine::Image* image, const std::vector<engine::Sprite>& pictures, int index) {
    if (!image || index < 0 || static_cast<size_t>(index) >= pictures.size()) return;
    image->sprite = pictures[static_cast<size_t>(index)];
    image->set_native_size();
}

void place_cushion(engine::GameObject* holder, float height, engine::GameObject* pet, bool asleep) {
    if (!holder) return;
    // The height is measured from the middle of the cushion's picture, whatever point of it stands on
    // the floor (a cat tower stands on its foot).
    float middle = 0;
    if (const engine::GameObject* cushion = holder->parent()) {
        middle = (cushion->rect_min().y + cushion->rect_max().y) / 2;
    }
    holder->set_local_position({0, middle + height, 100});
    if (pet && asleep) stand_pet_at(*pet, holder->position());
}

}  // namespace room_look
