#pragma once
// An on-screen stick of the game's own: joystick turns a drag on its background image into an input
// vector (x and y in -1..1, length at most 1) and moves its knob (the first child) with it, at most a
// third of the background's size from the centre; joystick_controller moves its own object the opposite
// way at full speed whenever the stick is deflected. A scene places them and links the two.
#include "engine/Engine.h"
#include "engine/input/PointerHandlers.h"
#include "engine/object/Component.h"

class joystick : public engine::Component,
                 public engine::DragHandler,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler {
  public:
    engine::GameObject* bgImg = nullptr;
    engine::GameObject* joystickImg = nullptr;
    engine::Vec3 inputVector;

    void start() override;
    virtual void OnDrag(engine::PointerEventData& ped);
    virtual void OnPointerDown(engine::PointerEventData& ped) { OnDrag(ped); }
    virtual void OnPointerUp(engine::PointerEventData& ped);
    float GetHorizontalValue() const { return inputVector.x; }
    float GetVerticalvalue() const { return inputVector.y; }

    void on_drag(engine::PointerEventData& ped) override { OnDrag(ped); }
    void on_pointer_down(engine::PointerEventData& ped) override { OnPointerDown(ped); }
    void on_pointer_up(engine::PointerEventData& ped) override { OnPointerUp(ped); }
};

class joystick_controller : public engine::Component {
  public:
    joystick* joystick_ = nullptr;
    float move_speed = 0;

    void start() override { _transform = &game_object(); }
    void update() override { poolInput(); }
    void poolInput();

  private:
    engine::GameObject* _transform = nullptr;
};
