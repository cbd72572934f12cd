#pragma once
// grade_alone_ani: one sparkle's fade. Each showing at full opacity grows it to a random size, waits a
// moment and fades it out in steps of 0.1 every 0.1 s; at nothing left it hides and returns to its pool.
#include "engine/object/Component.h"

namespace engine {
class Image;
}

class grade_alone_ani : public engine::Component {
  public:
    engine::RoutineHandle ani;

    void update() override;
    engine::Routine fade();

  private:
    engine::Routine fading(engine::Image* image);
};
