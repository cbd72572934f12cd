#include "engine/physics/ContactSolver2D.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeContact.h"
#include "engine/physics/VectorMath2D.h"

namespace engine {

namespace {

// Passes over the solid pairs per step; enough for small stacks to settle.
constexpr int solver_passes = 4;

bool may_meet(const PhysicsWorld2D::Placed& a, const PhysicsWorld2D::Placed& b) {
    if (a.body >= 0 || b.body >= 0) return a.body != b.body;
    return &a.collider->game_object() != &b.collider->game_object();
}

// As the shapes' bounds_min and bounds_max, from the extent kept beside each shape.
bool bounds_near(const PhysicsWorld2D::Placed& a, const PhysicsWorld2D::Placed& b, float margin) {
    const Vec2 a_max = a.shape.center + a.extent, b_max = b.shape.center + b.extent;
    const Vec2 a_min = a.shape.center - (a_max - a.shape.center);
    const Vec2 b_min = b.shape.center - (b_max - b.shape.center);
    return a_min.x <= b_max.x + margin && b_min.x <= a_max.x + margin && a_min.y <= b_max.y + margin &&
           b_min.y <= a_max.y + margin;
}

// Calls visit(i, j) for each pair i < j of the taken colliders (an index list in draw order) that may
// meet, in draw order, where at least one of the two is wanted (a part of taken, with its list). Pairs
// of two unwanted ones are passed over without a look: a room has many colliders and few that move
// or are triggers.
template <class F>
void for_each_pair(const PhysicsWorld2D& world, const std::vector<size_t>& taken,
                   const std::vector<size_t>& wanted, bool PhysicsWorld2D::Placed::*is_wanted, F&& visit) {
    const auto& all = world.colliders;
    for (const size_t i : taken) {
        const auto& others = all[i].*is_wanted ? taken : wanted;
        for (auto j = std::upper_bound(others.begin(), others.end(), i); j != others.end(); ++j) {
            if (may_meet(all[i], all[*j])) visit(i, *j);
        }
    }
}

void settle(PhysicsWorld2D& world, const PhysicsWorld2D::Placed& a, const PhysicsWorld2D::Placed& b,
            const ShapeContact& contact) {
    const float inverse_a = world.inverse_mass_of(a.body);
    const float inverse_b = world.inverse_mass_of(b.body);
    const float inverse_sum = inverse_a + inverse_b;
    const Vec2 n = contact.normal;
    if (inverse_a > 0)
        world.shift(static_cast<size_t>(a.body), n * (-contact.depth * inverse_a / inverse_sum));
    if (inverse_b > 0)
        world.shift(static_cast<size_t>(b.body), n * (contact.depth * inverse_b / inverse_sum));
    const float closing = vec2::dot(world.velocity_of(b.body) - world.velocity_of(a.body), n);
    if (closing >= 0) return;
    const float impulse = -closing / inverse_sum;
    if (inverse_a > 0) world.bodies[static_cast<size_t>(a.body)].body->velocity += n * (-impulse * inverse_a);
    if (inverse_b > 0) world.bodies[static_cast<size_t>(b.body)].body->velocity += n * (impulse * inverse_b);
}

}  // namespace

void settle_solid_contacts(PhysicsWorld2D& world, float contact_offset, std::vector<Contact2D>& touching) {
    // Solid pairs with a dynamic body on a side.
    for (int pass = 0; pass < solver_passes; ++pass) {
        for_each_pair(world, world.solid, world.moving, &PhysicsWorld2D::Placed::moves,
                      [&](size_t i, size_t j) {
                          const auto& a = world.colliders[i];
                          const auto& b = world.colliders[j];
                          if (!bounds_near(a, b, contact_offset)) return;
                          const ShapeContact contact = contact_between(a.shape, b.shape);
                          if (pass == 0 && contact.depth > -contact_offset) {
                              touching.push_back({a.collider, b.collider, false, contact.normal,
                                                  world.velocity_of(a.body) - world.velocity_of(b.body)});
                          }
                          if (contact.depth > 0) settle(world, a, b, contact);
                      });
    }
}

void find_trigger_contacts(const PhysicsWorld2D& world, std::vector<Contact2D>& touching) {
    for_each_pair(world, world.every, world.triggers, &PhysicsWorld2D::Placed::trigger,
                  [&](size_t i, size_t j) {
                      const auto& a = world.colliders[i];
                      const auto& b = world.colliders[j];
                      if (!bounds_near(a, b, 0)) return;
                      const ShapeContact contact = contact_between(a.shape, b.shape);
                      if (contact.depth > 0) {
                          touching.push_back({a.collider, b.collider, true, contact.normal,
                                              world.velocity_of(a.body) - world.velocity_of(b.body)});
                      }
                  });
}

}  // namespace engine
