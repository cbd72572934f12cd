/*
 * Turns an object's world transform into what the collider shapes need, and finds the body a
 * collider moves with.
 */
#include "engine/physics/Collider2D.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Rigidbody2D* Collider2D::attached_body() const {
    Rigidbody2D* body = game_object().get_component_in_parent<Rigidbody2D>();
    return body && body->enabled() ? body : nullptr;
}

void Collider2D::awake() { physics_2d(); }

Collider2D::Placement Collider2D::place(Vec2 local_centre) const {
    const Transform2D t = game_object().world_transform();
    // The transform's columns carry the scale: a = 3, b = 4 gives scale.x = 5.
    return {t.apply(local_centre), {t.a, t.b}, {Vec2{t.a, t.b}.length(), Vec2{t.c, t.d}.length()}};
}

}  // namespace engine
