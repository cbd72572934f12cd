#pragma once
// A body that moves its object (and the colliders on it and its children) in
// each physics step.
//
//   dynamic    falls with gravity, is pushed by forces and stopped by solid
//              colliders;
//   kinematic  moves only by its velocity (or move_position), pushes dynamic
//              bodies and is never pushed;
//   static_body never moves.
// The object's transform stays the truth: moving the object by hand moves the
// body, and the physics step carries on from there.
#include <optional>

#include "engine/core/Math.h"
#include "engine/object/Component.h"

namespace engine {

enum class BodyType2D { dynamic, kinematic, static_body };

class Rigidbody2D : public Component {
  public:
    BodyType2D body_type = BodyType2D::dynamic;
    Vec2 velocity{};             // world units per second
    float angular_velocity = 0;  // degrees per second, counter-clockwise
    float gravity_scale = 1;
    float mass = 1;

    // Pushes a dynamic body during the next physics step only.
    void add_force(Vec2 force) { pending_force_ += force; }
    // Puts the body at this world position in the next physics step, in
    // place of that step's movement by velocity.
    void move_position(Vec2 world) { pending_move_ = world; }
    Vec2 position() const;

    void awake() override;

  private:
    friend struct PhysicsWorld2D;
    Vec2 pending_force_{};
    std::optional<Vec2> pending_move_;
};

}  // namespace engine
