#pragma once
// CarController: the player's car. It stands facing +x until the stick is first touched; while the stick
// is held (or a steering key is down) its heading and speed follow the stick's deflection, and without a
// touch it keeps both. Stars score 2 and count a star into the record, speed pick-ups add a boost of
// 2.5 s (boosts add up and the last one's time counts), a shield pick-up shows the shield. Clouds are
// laid around it as it moves, at most one a frame.
//
// CarShield: the shield around the car; the first chaser that meets it explodes and the shield goes.
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/physics/ContactHandlers2D.h"

namespace engine {
class GameObject;
}

class joystick;

class CarController : public engine::Component,
                      public engine::TriggerHandler2D,
                      public engine::PhysicsStepHandler2D {
  public:
    engine::AudioClip auto_sound;
    engine::AudioClip pickup_sound;
    engine::GameObject* shieldChildObj = nullptr;
    joystick* stick = nullptr;
    float moveSpeed = 2;
    float speedPickUpBoost = 1;
    float speedBoostTime = 2.5f;
    float defaultSpeed = 2;
    float currentSpeedBostTime = 0;
    engine::Vec2 direction{};
    float angle = 0;
    float lastX = 0, lastY = 0;
    bool speedBoostTimerOn = false;

    engine::Vec2 position() const;

    void start() override;
    void update() override;
    void on_physics_step_2d() override;
    void on_trigger_enter_2d(engine::Collider2D& other) override;

    void SpawnCloud();
    void Movement();
    void SpeedBoostTime();
};

class CarShield : public engine::Component, public engine::TriggerHandler2D {
  public:
    void on_trigger_enter_2d(engine::Collider2D& other) override;
};
