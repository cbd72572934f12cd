#pragma once
// BallInCup: the landing trigger of a cup. A falling cube that drops in makes the next cup five units
// higher and starts the settle phase: from 0.5 s on, each physics step draws the camera 11 % of the way
// up to this cup, lets the cube rest in it, sets the cup swinging, arms the next jump and speeds the
// swing up. The landing counts 0.7 s after it happened, when the component is removed; a cube that falls
// back into the cup later rests there, and its jump is armed again by the cube's own timer.
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/physics/ContactHandlers2D.h"

class BallInCup : public engine::Component,
                  public engine::TriggerHandler2D,
                  public engine::PhysicsStepHandler2D {
  public:
    engine::GameObject* platform = nullptr;
    engine::GameObject* cup = nullptr;
    engine::GameObject* mainCamera = nullptr;
    float cameraMovePositonY = 0;
    bool moveCamera = false;
    float timer = 0;
    engine::AudioClip iceInGlass;

    void start() override;
    void on_trigger_enter_2d(engine::Collider2D& other) override;
    void on_physics_step_2d() override;

  private:
    engine::Routine count_landing();
    engine::GameObject* ball_ = nullptr;
};
