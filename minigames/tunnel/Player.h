#pragma once
// The tunnel game's ball and its pick-ups: each meets the other things by its collision size (the ball:
// the half side of its square against the walls, and with a drop the sum of both sizes between centres).
#include "engine/object/Component.h"

namespace TunnelGame {

class Player : public engine::Component {
  public:
    float collisionSize = 9;
    float CollisionSize() const { return collisionSize; }
};

class Drop : public engine::Component {
  public:
    float collisionSize = 8;
    float CollisionSize() const { return collisionSize; }
};

}  // namespace TunnelGame
