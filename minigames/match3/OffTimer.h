#pragma once
// OffTimer: an effect that switches itself off. Each time its object is shown it waits activeFalseTime
// seconds of game time and hides the object again, which frees it for its pool; hidden earlier, the
// wait ends with it, and the next show waits the whole time afresh.
#include "engine/object/Component.h"

namespace match3 {

class OffTimer : public engine::Component {
  public:
    float activeFalseTime = 0.5f;

    void on_enable() override;

  private:
    engine::Routine switch_off();
};

}  // namespace match3
