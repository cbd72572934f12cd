#pragma once
// PerfectFlash: the flat ring a perfect landing leaves around its block: it widens and fades, then goes
// back to its pool.
#include "engine/object/Component.h"

class PerfectFlash : public engine::Component {
  public:
    static constexpr float lasts = 0.6f;
    // Around a block of this size, a little larger.
    static constexpr float margin = 0.12f;

    float age = 0;

    void on_enable() override { age = 0; }
    void update() override;
};
