#pragma once
// A round collider. Under uneven scaling it stays a circle, sized by the
// larger scale.
#include <optional>

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  public:
    // Fits inside its object's rectangle: half its shorter side, centred on it.
    CircleCollider2D() = default;
    // A circle of this radius centred offset from the object's position.
    explicit CircleCollider2D(float circle_radius, Vec2 circle_offset = {});

    std::optional<float> radius;  // in the object's own units; unset: fits the rectangle

    Shape2D world_shape() const override;
};

}  // namespace engine
