#pragma once
// CupMovement: the swing of a cup between -2.5 and 2.5 units, once a physics step while enabled, a
// little faster with every landing so far. A cup swings from the moment the cube lies in it.
#include "engine/object/Component.h"
#include "engine/physics/ContactHandlers2D.h"

class CupMovement : public engine::Component, public engine::PhysicsStepHandler2D {
  public:
    bool left = true;
    float xPos = 0;

    void on_enable() override;
    void on_physics_step_2d() override;
};
