#pragma once
// drag: one particle of the trail under a stroking finger: a small random size, fading out in about
// twenty steps.
#include "engine/object/Component.h"

namespace engine {
class Image;
}

class drag : public engine::Component {
  public:
    engine::Image* obj = nullptr;
    engine::RoutineHandle ani;

    void update() override;
    engine::Routine touch_ani();
};
