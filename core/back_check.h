#pragma once
// back_check: the seasonal background. When its object starts it reads the date
// of the game clock and shows the season's background sprite in its three
// background images, and sets fall_num, the first of the two falling-leaf
// sprites that the room's falling leaves and the walk use (the walk shows its
// own background fall_num / 2). Offline the game clock gives the device's date.
#include <array>

#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"

namespace engine {
class Image;
}

class back_check : public engine::Component {
  public:
    // 0, 2, 4 or 6; the latest season any background found.
    static inline int fall_num = 0;

    std::array<engine::Image*, 3> back_img{};
    std::array<engine::Sprite, 8> back_sp;

    void start() override;
};
