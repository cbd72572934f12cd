#pragma once
// Interfaces a component implements to hear from the 2-D physics; implement
// only the calls you need. Only active, enabled components are called:
// contact handlers on a collider's own object (and on its body's object when
// that is another one), step handlers wherever they are, in draw order.
//
// Per physics step: step handlers first, then bodies move and solid contacts
// are settled, then contacts that ended are reported (exit), then new ones
// (enter) and lasting ones (stay), each pair once per step. A step whose
// scaled time is zero (time scale 0) does nothing at all.
#include "engine/core/Math.h"

namespace engine {

class Collider2D;

// Trigger contacts: one of the two colliders is a trigger.
class TriggerHandler2D {
  public:
    virtual ~TriggerHandler2D() = default;
    virtual void on_trigger_enter_2d(Collider2D& /*other*/) {}
    virtual void on_trigger_stay_2d(Collider2D& /*other*/) {}
    virtual void on_trigger_exit_2d(Collider2D& /*other*/) {}
};

struct Collision2D {
    Collider2D& collider;    // the other one
    Vec2 normal;             // unit, from the other collider towards this one
    Vec2 relative_velocity;  // this body's velocity minus the other's, as they met
};

// Solid contacts: both colliders solid, at least one on a dynamic body.
class CollisionHandler2D {
  public:
    virtual ~CollisionHandler2D() = default;
    virtual void on_collision_enter_2d(const Collision2D& /*collision*/) {}
    virtual void on_collision_stay_2d(const Collision2D& /*collision*/) {}
    virtual void on_collision_exit_2d(const Collision2D& /*collision*/) {}
};

// Called once per physics step, before bodies move: the place to set
// velocities and forces that must follow the physics rate.
class PhysicsStepHandler2D {
  public:
    virtual ~PhysicsStepHandler2D() = default;
    virtual void on_physics_step_2d() = 0;
};

}  // namespace engine
