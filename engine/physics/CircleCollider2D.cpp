/*
 * Builds a world-space circle from the set radius, or the largest one centred in the object's
 * rectangle.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

#include "engine/object/GameObject.h"

namespace engine {

CircleCollider2D::CircleCollider2D(float circle_radius, Vec2 circle_offset) : radius(circle_radius) {
    offset = circle_offset;
}

Shape2D CircleCollider2D::world_shape() const {
    const GameObject& object = game_object();
    Vec2 centre = offset;
    const float local_radius = radius.value_or(std::min(object.size().x, object.size().y) / 2);
    if (!radius) centre += (object.rect_min() + object.rect_max()) * 0.5f;
    const Placement at = place(centre);
    // A circle has one radius, so scale (2, 3) turns a local radius of 5 into 15.
    return Shape2D::circle(at.centre, local_radius * std::max(at.scale.x, at.scale.y));
}

}  // namespace engine
