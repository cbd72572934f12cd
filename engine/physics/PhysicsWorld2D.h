#pragma once
// One physics step's view of the scene: the active bodies and colliders in
// draw order, with each collider's outline and the body it moves with.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsRegistry2D.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class Engine;
class Collider2D;
class Rigidbody2D;

struct PhysicsWorld2D {
    struct Body {
        Rigidbody2D* body;
        float inverse_mass;             // 0 unless dynamic
        std::vector<size_t> colliders;  // indices into colliders
    };
    struct Placed {
        Collider2D* collider;
        Shape2D shape;
        int body = -1;  // index into bodies; -1: static
        Vec2 extent{};  // the shape's, kept as it moves
        bool trigger = false;
        bool moves = false;  // on a dynamic body
    };
    std::vector<Body> bodies;
    std::vector<Placed> colliders;
    // Indices into colliders, in draw order, for the passes over pairs.
    std::vector<size_t> every, solid, moving, triggers;  // moving: solid, on a dynamic body

    // The active, enabled bodies and colliders among the members (in draw
    // order), placed where they are now.
    static PhysicsWorld2D gather(const std::vector<PhysicsRegistry2D::Member>& members);
    // Makes this world the members' as gather does, not yet placed (a step's
    // integrate places them), keeping the room of its lists from step to step.
    void gather_unplaced(const std::vector<PhysicsRegistry2D::Member>& members);
    // Moves every body by its velocity (dynamic ones after gravity and their
    // pending forces) over seconds, then places the colliders.
    void integrate(Vec2 gravity, float seconds);
    // Shifts a body's object and its colliders' outlines.
    void shift(size_t body, Vec2 delta);
    Vec2 velocity_of(int body) const;
    float inverse_mass_of(int body) const {
        return body < 0 ? 0 : bodies[static_cast<size_t>(body)].inverse_mass;
    }
    // Puts every collider's outline where its object is now.
    void place_colliders();

  private:
    std::vector<Rigidbody2D*> nearest_;  // while gathering: each collider's enabled body
};

}  // namespace engine
