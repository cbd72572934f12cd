/*
 * Builds a world-space box from the set size, or from the object's rectangle when none is set.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/object/GameObject.h"

namespace engine {

BoxCollider2D::BoxCollider2D(Vec2 box_size, Vec2 box_offset) : size(box_size) { offset = box_offset; }

Shape2D BoxCollider2D::world_shape() const {
    const GameObject& object = game_object();
    const Vec2 local_size = size.value_or(object.size());
    Vec2 centre = offset;
    // A rectangle from (0, 0) to (10, 4) moves the centre by (5, 2).
    if (!size) centre += (object.rect_min() + object.rect_max()) * 0.5f;
    const Placement at = place(centre);
    return Shape2D::box(at.centre, at.axis_x, {local_size.x * at.scale.x / 2, local_size.y * at.scale.y / 2});
}

}  // namespace engine
