#pragma once
// IceJump: the ice cube. A tap while a jump may start lifts it out of its cup with one push upwards; it
// passes up through the cup above and can land only once it falls. A jump that lands nowhere is armed
// again 0.7 s after the cube last dropped into a trigger.
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/physics/ContactHandlers2D.h"

namespace engine {
class CircleCollider2D;
class Rigidbody2D;
}  // namespace engine

class IceJump : public engine::Component, public engine::TriggerHandler2D {
  public:
    engine::Rigidbody2D* ballRigidbody = nullptr;
    engine::CircleCollider2D* circleCollider = nullptr;
    float timer = 0;
    bool startTimer = false;
    engine::AudioClip jumpSound;

    void update() override;
    void on_trigger_enter_2d(engine::Collider2D& other) override;

    // Lets the cube rest in a cup: it moves with the cup and takes no part in the physics.
    void rest_in(engine::GameObject& cup);

  private:
    void jump();
    // The tap that started the game is not a jump.
    bool armed_ = false;
};
