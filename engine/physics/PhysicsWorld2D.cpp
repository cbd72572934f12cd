/*
 * Turns the registry's members into flat lists of bodies and colliders linked by index, moves the
 * bodies and keeps the outlines in step with their objects. gather_unplaced leaves the shapes
 * empty, so place_colliders or integrate has to run before an outline or extent is read. The
 * indices held by bodies, colliders and the four pass lists hold only until the next
 * gather_unplaced.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
// A body lighter than this is treated as this light, so nothing divides by zero.
constexpr float least_mass = 1e-6f;
}  // namespace

PhysicsWorld2D PhysicsWorld2D::gather(const std::vector<PhysicsRegistry2D::Member>& members) {
    PhysicsWorld2D world;
    world.gather_unplaced(members);
    world.place_colliders();
    return world;
}

void PhysicsWorld2D::gather_unplaced(const std::vector<PhysicsRegistry2D::Member>& members) {
    bodies.clear();
    colliders.clear();
    nearest_.clear();  // beside colliders
    for (const auto& member : members) {
        if (!member.component->is_active_and_enabled()) continue;
        if (Rigidbody2D* body = member.body) {
            const bool dynamic = body->body_type == BodyType2D::dynamic;
            // A mass of 2 gives 0.5, and a zero or negative mass is raised to least_mass first.
            // Kinematic and static bodies get 0, which also keeps their colliders out of moving.
            bodies.push_back({body, dynamic ? 1 / std::max(body->mass, least_mass) : 0, {}});
        } else if (member.collider) {
            colliders.push_back({member.collider, {}, -1, {}, member.collider->is_trigger, false});
            nearest_.push_back(member.nearest_body && member.nearest_body->enabled() ? member.nearest_body
                                                                                     : nullptr);
        }
    }
    // Linked in a second pass because a collider may come before its body in the draw order. If
    // the nearest body was not gathered above, the collider keeps -1 and counts as static.
    for (size_t c = 0; c < colliders.size(); ++c) {
        if (!nearest_[c]) continue;
        for (size_t b = 0; b < bodies.size(); ++b) {
            if (bodies[b].body != nearest_[c]) continue;
            colliders[c].body = static_cast<int>(b);
            colliders[c].moves = bodies[b].inverse_mass != 0;
            bodies[b].colliders.push_back(c);
            break;
        }
    }
    every.clear();
    solid.clear();
    moving.clear();
    triggers.clear();
    for (size_t c = 0; c < colliders.size(); ++c) {
        every.push_back(c);
        if (colliders[c].trigger) {
            triggers.push_back(c);
            continue;
        }
        solid.push_back(c);
        if (colliders[c].moves) moving.push_back(c);
    }
}

void PhysicsWorld2D::place_colliders() {
    for (auto& placed : colliders) {
        placed.shape = placed.collider->world_shape();
        placed.extent = placed.shape.extent();
    }
}

void PhysicsWorld2D::integrate(Vec2 gravity, float seconds) {
    for (auto& entry : bodies) {
        Rigidbody2D& body = *entry.body;
        // Both requests are taken before the static check, so a static body uses them up too and
        // they cannot take effect in a later step.
        const Vec2 force = std::exchange(body.pending_force_, {});
        const auto move = std::exchange(body.pending_move_, std::nullopt);
        if (body.body_type == BodyType2D::static_body) continue;
        if (body.body_type == BodyType2D::dynamic) {
            // Velocity changes before position: at rest with gravity -10, scale 1 and 0.02
            // seconds, it becomes -0.2 and the body moves by -0.004.
            body.velocity += (gravity * body.gravity_scale + force * entry.inverse_mass) * seconds;
        }
        GameObject& object = body.game_object();
        const Vec3 at = object.position();
        const Vec2 to = move.value_or(at.xy() + body.velocity * seconds);
        object.set_position({to.x, to.y, at.z});
        if (body.angular_velocity != 0) {
            object.set_local_rotation(object.local_rotation() + body.angular_velocity * seconds);
        }
    }
    place_colliders();
}

void PhysicsWorld2D::shift(size_t b, Vec2 delta) {
    GameObject& object = bodies[b].body->game_object();
    const Vec3 at = object.position();
    object.set_position({at.x + delta.x, at.y + delta.y, at.z});
    // Moving the centre is enough, since a shift changes neither the axes nor the extent.
    for (size_t c : bodies[b].colliders) colliders[c].shape.center += delta;
}

Vec2 PhysicsWorld2D::velocity_of(int b) const {
    if (b < 0) return {};
    const Rigidbody2D& body = *bodies[static_cast<size_t>(b)].body;
    return body.body_type == BodyType2D::static_body ? Vec2{} : body.velocity;
}

}  // namespace engine
