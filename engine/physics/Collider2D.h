#pragma once
// A collider: an outline on its object that other colliders meet.
//
// It sits on the object's world transform (position, rotation and scale of
// the object and its parents), moved by offset in the object's own units. A
// solid collider stops dynamic bodies; a trigger lets everything through and
// only reports who is inside it. A collider moves with the Rigidbody2D on its
// object or nearest ancestor; without one it is static.
//
// Hidden objects and disabled colliders take no part: their contacts end at
// the next physics step, and a destroyed collider's contacts end at once.
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
  public:
    Vec2 offset{};
    bool is_trigger = false;

    // The outline in the world now.
    virtual Shape2D world_shape() const = 0;
    // The enabled body this collider moves with, if any.
    Rigidbody2D* attached_body() const;

    void awake() override;

  protected:
    struct Placement {
        Vec2 centre;  // in the world
        Vec2 axis_x;  // the object's own x axis in the world, scale included
        Vec2 scale;   // the world length of one local unit along x and along y
    };
    // Where a point of the object's own space lands in the world.
    Placement place(Vec2 local_centre) const;
};

}  // namespace engine
