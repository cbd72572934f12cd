#pragma once
// EnemyController: one chaser. It turns towards the car at up to rotatingSpeed degrees a second and
// always drives forward along its nose (its own +x) at `speed`; its engine grows louder as it nears the
// car. It explodes after carTime seconds, when it meets another chaser (both do), or when it hits the
// car, which ends the run, unless the car's shield takes it first.
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/physics/ContactHandlers2D.h"
#include "minigames/car_chase/car_effects.h"

namespace engine {
class AudioSource;
}

class EnemyController : public engine::Component,
                        public engine::TriggerHandler2D,
                        public engine::PhysicsStepHandler2D {
  public:
    static inline engine::AudioClip enemyCarSound;

    float speed = 5;
    float rotatingSpeed = 200;
    float carTime = 30;
    float currentCarTime = 30;

    void start() override;
    void update() override;
    void on_physics_step_2d() override;
    void on_trigger_enter_2d(engine::Collider2D& other) override;

    void BasicSettings();
    void Explode(ObjectDestroyed kind);

  private:
    engine::AudioSource* audioS = nullptr;
};
