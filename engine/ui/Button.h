#pragma once
// A button: a click on its object (or a child of it) calls every listener
// with the pressed object, while the button is interactable.
#include <functional>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/object/Component.h"

namespace engine {

class Button : public Component, public PointerClickHandler {
  public:
    using Listener = std::function<void(GameObject& pressed)>;

    bool interactable = true;
    void add_listener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void remove_all_listeners() { listeners_.clear(); }
    // What a click does; also callable directly.
    void click();

    void on_pointer_click(PointerEventData&) override { click(); }

  private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
