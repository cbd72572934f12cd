#pragma once
// SelfDisable: a piece that falls when it is shown (unless onlyDisable), stops falling after
// makeKinematicTime seconds and goes back to its pool after disableTime seconds.
#include "engine/object/Component.h"

class SelfDisable : public engine::Component {
  public:
    static constexpr float gravity = 9.81f;

    bool onlyDisable = false;
    int makeKinematicTime = 2;
    int disableTime = 3;
    bool falling = false;
    float fall_speed = 0;

    void on_enable() override;
    void on_disable() override;
    void update() override;

  private:
    engine::Routine freeze_later();
    engine::Routine disable_later();
};
