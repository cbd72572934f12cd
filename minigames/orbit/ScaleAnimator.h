#pragma once
// ScaleAnimator: pulses its object's x and y scale from where they start to intensity times that and
// back, on a smooth step, again and again (once with runOnce).
#include "engine/Engine.h"
#include "engine/object/Component.h"

class ScaleAnimator : public engine::Component {
  public:
    float intensity = 1.2f;
    float animSpeed = 1;
    bool runOnce = false;
    bool animationFlag = false;
    bool stopAnimation = false;

    void start() override;
    void update() override;

  private:
    engine::Routine pulse();
    void set_scale(float x, float y);
    engine::Vec2 start_scale_, end_scale_;
};
