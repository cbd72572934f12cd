#pragma once
// fall_sc: a leaf falling across the room (or the walk): one of the season's two leaf sprites, a drift
// chosen once, a little turn at every step, until it leaves the screen. On the walk the leaves go as
// soon as the walk's leaf switch is off.
#include <array>

#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"

class fall_sc : public engine::Component {
  public:
    engine::RoutineHandle ani;
    std::array<engine::Sprite, 8> falling_sp;

    void update() override;
    engine::Routine go_move();
};
