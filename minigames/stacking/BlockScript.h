#pragma once
// BlockScript: a block of the tower, sliding between its two ends while it is switched on, and what it
// looks like: its colour and the texture points of its 24 corners (four a face; see MeshUVAdjuster).
#include <array>

#include "engine/core/Math.h"
#include "engine/object/Component.h"

class BlockScript : public engine::Component {
  public:
    engine::Vec3 pointA{}, pointB{}, target{};
    float speed = 1;
    bool sliding = false;

    engine::Color color{1, 1, 1, 1};
    std::array<engine::Vec2, 24> uvs{};

    void setPositions(engine::Vec3 point1, engine::Vec3 point2);
    void update() override;
};
