#pragma once
// How the shop dresses the room: a room image takes an item's picture at its native size, and a
// cushion's holder sits at the item's height with a sleeping pet lying on it.
#include <vector>

#include "engine/sprite/Sprite.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace room_look {

// Picture `index` of the set; nothing for no image or an index the set lacks.
void show_picture(engine::Image* image, const std::vector<engine::Sprite>& pictures, int index);
void place_cushion(engine::GameObject* holder, float height, engine::GameObject* pet, bool asleep);

}  // namespace room_look
