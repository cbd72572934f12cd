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
    };
    std::vector<Body> bodies;
    std::vector<Placed> colliders;

    // The active, enabled bodies and colliders among the members (in draw
    // order), placed where they are now.
    static PhysicsWorld2D gather(const std::vector<PhysicsRegistry2D::Member>& members);
    // Moves every body by its velocity (dynamic ones after gravity and their
    // pending forces) over seconds, then places the colliders again.
    void integrate(Vec2 gravity, float seconds);
    // Shifts a body's object and its colliders' outlines.
    void shift(size_t body, Vec2 delta);
    Vec2 velocity_of(int body) const;
    float inverse_mass_of(int body) const {
        return body < 0 ? 0 : bodies[static_cast<size_t>(body)].inverse_mass;
    }

  private:
    void place_colliders();
};

}  // namespace engine
