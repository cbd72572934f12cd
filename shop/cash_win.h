#pragma once
// cash_win: the cross-promotion of the home room. Its button invites the player to install another game
// of ours; the first press pays 50 rubies, hides the button for good and opens that game's store page.
#include <array>

#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"

class cash_win : public engine::Component {
  public:
    engine::GameObject* game_obj = nullptr;
    // Icons; entry 1 the ruby.
    std::array<engine::Sprite, 20> sp;

    void start() override;
    void game_down();
};
