#pragma once
// A button that reports being pressed and being let go, for the walk's arrows that scroll while held.
// The release reaches it wherever the pointer is let go.
#include <functional>

#include "engine/input/PointerHandlers.h"
#include "engine/object/Component.h"

class HoldButton : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler {
  public:
    std::function<void(engine::GameObject&)> on_press;
    std::function<void(engine::GameObject&)> on_release;

    void on_pointer_down(engine::PointerEventData&) override {
        if (on_press) on_press(game_object());
    }
    void on_pointer_up(engine::PointerEventData&) override {
        if (on_release) on_release(game_object());
    }
};
