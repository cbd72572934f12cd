#pragma once
// The 2-D physics: a small solver run once per engine frame, in the frame's
// physics phase, on the engine's scaled time (time scale 0 stops it). It
// runs from the moment a collider or body first wakes, or physics_2d() is
// first asked for.
//
// Each step it calls the PhysicsStepHandler2D components, moves the bodies
// (gravity and forces for dynamic ones), pushes dynamic bodies out of the
// solid colliders they overlap and stops them against those colliders, then
// reports contacts to the handlers (see ContactHandlers2D.h).
//
// Triggers need no body: any collider overlapping a trigger meets it.
// Solid contacts need a dynamic body on at least one side. Colliders on the
// same body never meet, nor two body-less colliders on one object.
// There is no friction, bounce or spin from contacts, and nothing stops a
// body that passes a thin collider within one step.
#include <limits>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/ContactTracker2D.h"
#include "engine/physics/PhysicsRegistry2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

class Collider2D;

struct RayHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};       // the collider's outward normal at the point
    float distance = 0;  // 0 when the ray starts inside the collider
};

class Physics2D : public EngineModule {
  public:
    explicit Physics2D(Engine& engine);

    Vec2 gravity{0, -981};  // canvas units per second squared, y up
    // Solid colliders this close count as touching, so that a resting body
    // keeps its contact from step to step.
    float contact_offset = 0.01f;

    // The collider under a world point, triggers included: of several, the
    // one drawn on top.
    Collider2D* overlap_point(Vec2 world) const;
    // The first collider along a ray, triggers included. A collider around
    // the origin is hit at distance 0, so a ray of zero length or direction
    // is a point query.
    std::optional<RayHit2D> ray_cast(Vec2 origin, Vec2 direction,
                                     float distance = std::numeric_limits<float>::infinity()) const;

    void physics_step() override;
    void component_attached(Component& component) override;
    void component_destroyed(Component& component) override;

  private:
    void run_step_handlers();
    // Tells both colliders' handlers, or only the one that is not skip.
    void deliver(const ContactEvent2D& event, const Collider2D* skip = nullptr);

    Engine& engine_;
    PhysicsRegistry2D registry_;
    ContactTracker2D contacts_;
    // A step's world and touching pairs, kept so that their room lasts from step to step.
    PhysicsWorld2D world_;
    std::vector<Contact2D> touching_;
};

// The current engine's 2-D physics.
inline Physics2D& physics_2d() { return Engine::current().module<Physics2D>(); }

}  // namespace engine
