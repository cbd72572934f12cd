#pragma once
// A scroll bar: value 0..1 and the handle's share of the track.
#include <functional>

#include "engine/object/Component.h"

namespace engine {

class Scrollbar : public Component {
  public:
    float value() const { return value_; }
    void set_value(float value);
    void set_value_without_notify(float value);
    float handle_size = 0.2f;
    std::function<void(float)> on_value_changed;

  private:
    float value_ = 0;
};

}  // namespace engine
