#pragma once
// touch: the burst where the player taps: six frames, 0.04 s each, then the object hides.
#include <array>

#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"

class touch : public engine::Component {
  public:
    std::array<engine::Sprite, 8> effect_sp;
    engine::RoutineHandle ani;

    void update() override;
    engine::Routine touch_ani();
};
