#pragma once
// BeamLine: a straight line between two points, drawn by its object's image laid from one point to the
// other (its width the distance, turned to the line's angle). The ultimate item draws one to each block
// it takes.
#include "engine/core/Math.h"
#include "engine/object/Component.h"

namespace match3 {

class BeamLine : public engine::Component {
  public:
    float thickness = 18;

    // Both points in the local space of the line's parent.
    void set_points(engine::Vec3 from, engine::Vec3 to);
};

}  // namespace match3
