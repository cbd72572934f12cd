#pragma once
// title_pet: the title window of the first room entry after the boot. The dog barks and the cat is happy
// beside their titles, once, side by side, and their last frames stay up until the window closes.
#include <array>

#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"

namespace engine {
class Image;
}

class title_pet : public engine::Component {
public:
    engine::Image* dog_title = nullptr;
    engine::Image* cat_title = nullptr;
    std::array<engine::Image*, 3> dog_clothes{};
    std::array<engine::Image*, 3> cat_clothes{};
    std::array<engine::Sprite, 9> dog_clothes_sp;
    std::array<engine::Sprite, 6> cat_clothes_sp;
    std::array<engine::Sprite, 6> dog_title_sp;
    std::array<engine::Sprite, 9> cat_title_sp;

    void start() override;
    engine::Routine barking_ani();
    engine::Routine happy_ani();
};
