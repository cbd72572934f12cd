#include "shop/RoomLook.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

namespace room_look {

void show_picture(engine::Image* image, const std::vector<engine::Sprite>& pictures, int index) {
    if (!image || index < 0 || static_cast<size_t>(index) >= pictures.size()) return;
    image->sprite = pictures[static_cast<size_t>(index)];
    image->set_native_size();
}

void place_cushion(engine::GameObject* holder, float height, engine::GameObject* pet, bool asleep) {
    if (!holder) return;
    holder->set_local_position({0, height, 100});
    if (pet && asleep) pet->set_position(holder->position());
}

}  // namespace room_look
