#pragma once
// A box for the 3-D layer's contacts: center and size in its object's own
// space, met as the world-aligned box around its turned corners.
#include "engine/core/Math.h"
#include "engine/object/Component.h"

namespace engine {

struct Bounds3D {
    Vec3 min, max;
    // Boxes that only touch overlap.
    bool overlaps(const Bounds3D& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
};

class BoxCollider3D : public Component {
  public:
    BoxCollider3D() = default;
    explicit BoxCollider3D(Vec3 size_) : size(size_) {}

    Vec3 center{};
    Vec3 size{1, 1, 1};

    Bounds3D world_bounds() const;

    void awake() override;
};

}  // namespace engine
