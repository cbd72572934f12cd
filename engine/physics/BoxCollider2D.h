#pragma once
// A rectangular collider, turned and scaled with its object.
#include <optional>

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    // Covers its object's rectangle (its size around its pivot), following it
    // when the object is resized.
    BoxCollider2D() = default;
    // A box of this size centred offset from the object's position.
    explicit BoxCollider2D(Vec2 box_size, Vec2 box_offset = {});

    std::optional<Vec2> size;  // in the object's own units; unset: its rectangle

    Shape2D world_shape() const override;
};

}  // namespace engine
