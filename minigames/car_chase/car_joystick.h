#pragma once
// The car chase's stick: a drag on its round base gives the two axes ("Horizontal", "Vertical"), each
// -1 to 1 and together at most 1 long, and moves the knob up to a third of the base's size with them.
// The arrow keys (and W A S D) push it fully the way they point while they are held.
//
// touched() is the game's "finger on the screen": the stick held or a steering key down. Without it the
// car keeps its last course.
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

class car_joystick : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::DragHandler,
                     public engine::PointerUpHandler {
  public:
    engine::GameObject* knob = nullptr;

    engine::Vec2 axes() const;
    bool touched() const;

    void on_pointer_down(engine::PointerEventData& event) override;
    void on_drag(engine::PointerEventData& event) override;
    void on_pointer_up(engine::PointerEventData& event) override;
    void update() override;
    void on_disable() override;

  private:
    void point_at(engine::Vec2 canvas_point);
    engine::Vec2 keys() const;

    engine::Vec2 input_{};
    bool held_ = false;
};
