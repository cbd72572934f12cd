#pragma once
// touch_heart: a heart over a stroked pet: it rises 200 units and shrinks from 4 to 2 times its size.
#include "engine/object/Component.h"

class touch_heart : public engine::Component {
  public:
    engine::RoutineHandle ani;

    void update() override;
    engine::Routine touch_ani();
};
