/*
 * Runs the physics step and passes its contacts to handler components. physics_step() gathers the
 * registry's members into world_, moves the bodies, collects touching pairs and lets contacts_
 * turn them into events, which deliver() hands to both sides. The attach and destroy calls keep
 * the registry current. The two queries gather a world of their own and leave world_ alone.
 */
#include "engine/physics/Physics2D.h"

#include <exception>
#include <string>
#include <type_traits>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandlers2D.h"
#include "engine/physics/ContactSolver2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/VectorMath2D.h"

namespace engine {

namespace {

// A handler that throws is reported; the step goes on.
template <class F>
void guarded(Engine& engine, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine.report_fault(std::string("physics handler failed: ") + e.what());
    } catch (...) {
        engine.report_fault("physics handler failed");
    }
}

// The active, enabled components implementing H on the collider's object and
// on its body's object, taken before any of them runs.
template <class H>
std::vector<H*> handlers_of(const PhysicsRegistry2D& registry, const Collider2D& collider) {
    std::vector<H*> found;
    auto take = [&](const GameObject& object) {
        for (const auto& handler : registry.handlers_on(object)) {
            H* h = nullptr;
            // The registry cast each handler when it was attached, so choosing the pointer here
            // needs no dynamic_cast per contact.
            if constexpr (std::is_same_v<H, TriggerHandler2D>) {
                h = handler.trigger;
            } else {
                h = handler.collision;
            }
            if (h && handler.component->is_active_and_enabled()) found.push_back(h);
        }
    };
    take(collider.game_object());
    // A body on the collider's own object is passed over, or its handlers would hear the same
    // contact twice.
    if (const Rigidbody2D* body = registry.attached_body(collider);
        body && &body->game_object() != &collider.game_object()) {
        take(body->game_object());
    }
    return found;
}

// Tells self's handlers that they met other. The normal and velocity must already be seen from
// self's side, which deliver() sees to.
void notify(Engine& engine, const PhysicsRegistry2D& registry, Collider2D& self, Collider2D& other,
            const ContactEvent2D& event, Vec2 normal, Vec2 relative_velocity) {
    const ContactPhase phase = event.phase;
    if (event.contact.trigger) {
        for (TriggerHandler2D* h : handlers_of<TriggerHandler2D>(registry, self)) {
            guarded(engine, [&] {
                if (phase == ContactPhase::enter) h->on_trigger_enter_2d(other);
                if (phase == ContactPhase::stay) h->on_trigger_stay_2d(other);
                if (phase == ContactPhase::exit) h->on_trigger_exit_2d(other);
            });
        }
        return;
    }
    const Collision2D collision{other, normal, relative_velocity};
    for (CollisionHandler2D* h : handlers_of<CollisionHandler2D>(registry, self)) {
        guarded(engine, [&] {
            if (phase == ContactPhase::enter) h->on_collision_enter_2d(collision);
            if (phase == ContactPhase::stay) h->on_collision_stay_2d(collision);
            if (phase == ContactPhase::exit) h->on_collision_exit_2d(collision);
        });
    }
}

}  // namespace

Physics2D::Physics2D(Engine& engine) : engine_(engine) {
    // Components attached before the physics first ran.
    for (Component* c : engine_.components()) {
        if (c) registry_.add(*c);
    }
}

void Physics2D::component_attached(Component& component) { registry_.add(component); }

void Physics2D::physics_step() {
    const float seconds = engine_.clock().delta_time();
    // Leaving before contacts_ is updated keeps its pairs through a pause: no exits are sent, and
    // pairs still touching afterwards get a stay, not a new enter.
    if (seconds <= 0) return;
    run_step_handlers();
    // Gathered after the step handlers, so that what they attached, destroyed or moved counts in
    // this step.
    world_.gather_unplaced(registry_.in_draw_order(engine_));
    world_.integrate(gravity, seconds);
    // update() swapped the previous step's pairs into this vector, and the searches below only
    // append.
    touching_.clear();
    settle_solid_contacts(world_, contact_offset, touching_);
    // Settling shifts bodies, so triggers are looked for after it, where the bodies end up.
    find_trigger_contacts(world_, touching_);
    for (const auto& event : contacts_.update(touching_)) deliver(event);
}

void Physics2D::run_step_handlers() {
    // Collected before any call, since a handler may attach or destroy components and so change
    // the member list being walked.
    std::vector<PhysicsStepHandler2D*> handlers;
    for (const auto& member : registry_.in_draw_order(engine_)) {
        if (member.step && member.component->is_active_and_enabled()) handlers.push_back(member.step);
    }
    for (PhysicsStepHandler2D* h : handlers) guarded(engine_, [&] { h->on_physics_step_2d(); });
}

void Physics2D::deliver(const ContactEvent2D& event, const Collider2D* skip) {
    const Contact2D& c = event.contact;
    // The stored normal runs from a to b, but a handler expects it to point towards its own side.
    // With a on the left and normal (1, 0), a hears (-1, 0) and b hears (1, 0); the velocity,
    // stored as a minus b, is reversed for b instead.
    if (c.a != skip) notify(engine_, registry_, *c.a, *c.b, event, c.normal * -1, c.relative_velocity);
    if (c.b != skip) notify(engine_, registry_, *c.b, *c.a, event, c.normal, c.relative_velocity * -1);
}

void Physics2D::component_destroyed(Component& component) {
    // Unregistered first, so the exits sent below no longer find this component as a handler or a
    // body.
    registry_.remove(component);
    auto* collider = dynamic_cast<Collider2D*>(&component);
    if (!collider) return;
    // Only the side that lives on hears that the contact ended.
    for (const auto& event : contacts_.forget(*collider)) deliver(event, collider);
}

Collider2D* Physics2D::overlap_point(Vec2 world) const {
    Collider2D* top = nullptr;
    for (const auto& placed : PhysicsWorld2D::gather(registry_.in_draw_order(engine_)).colliders) {
        // Later in draw order means nearer the top, so the last match wins and the loop can't stop
        // early.
        if (placed.shape.contains(world)) top = placed.collider;
    }
    return top;
}

std::optional<RayHit2D> Physics2D::ray_cast(Vec2 origin, Vec2 direction, float distance) const {
    const Vec2 unit = vec2::normalized(direction, {});
    // Without a direction the reach drops to 0, even when distance is infinite, leaving only
    // colliders around the origin to hit.
    const float reach = unit == Vec2{} ? 0 : distance;
    std::optional<RayHit2D> nearest;
    for (const auto& placed : PhysicsWorld2D::gather(registry_.in_draw_order(engine_)).colliders) {
        auto entry = ray_entry(placed.shape, origin, unit, reach);
        // At equal distance the collider drawn later (on top) wins.
        if (!entry || (nearest && entry->distance > nearest->distance)) continue;
        // Entries at 4, 2 and 2 in draw order leave the third as the result.
        nearest = RayHit2D{placed.collider, origin + unit * entry->distance, entry->normal, entry->distance};
    }
    return nearest;
}

}  // namespace engine
