/*
 * Builds an object's placement matrix from its own position, scale and turns, then combines it
 * with those of its parents.
 */
#include "engine/three_d/Transform3D.h"

#include "engine/object/GameObject.h"

namespace engine {

Matrix4 local_matrix(const GameObject& object) {
    Vec3 turn{0, 0, object.local_rotation()};
    if (const auto* t = object.get_component<Transform3D>()) {
        turn.x = t->rotation_x;
        turn.y = t->rotation_y;
    }
    return Matrix4::placement(object.local_position(), turn, object.local_scale());
}

Matrix4 world_matrix(const GameObject& object) {
    Matrix4 m = local_matrix(object);
    // Each parent multiplies from the left, so a point is placed by the child first and the root
    // last.
    for (const GameObject* o = object.parent(); o; o = o->parent()) m = local_matrix(*o) * m;
    return m;
}

}  // namespace engine
