#pragma once
// The game's one on-screen stick: joystick turns a drag on its background image into an input vector
// (x and y in -1..1, length at most 1) and moves its knob (the first child) with it, at most a third of
// the background's size from the centre. With arrow_keys set, the arrow keys (and W A S D) push it
// fully the way they point while they are held, and the knob shows that push.
//
// touched() is "a finger on the stick": the stick held, or with arrow_keys a steering key down.
// joystick_controller moves its own object the opposite way at full speed whenever the stick is
// deflected. A scene places them and links the two.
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
    bool arrow_keys = false;

    void start() override;
    void update() override;
    void on_disable() override;
    virtual void OnDrag(engine::PointerEventData& ped);
    virtual void OnPointerDown(engine::PointerEventData& ped);
    virtual void OnPointerUp(engine::PointerEventData& ped);
    float GetHorizontalValue() const { return inputVector.x; }
    float GetVerticalvalue() const { return inputVector.y; }

    // The keys' push while one is held, otherwise the finger's input.
    engine::Vec2 axes() const;
    bool touched() const;

    void on_drag(engine::PointerEventData& ped) override { OnDrag(ped); }
    void on_pointer_down(engine::PointerEventData& ped) override { OnPointerDown(ped); }
    void on_pointer_up(engine::PointerEventData& ped) override { OnPointerUp(ped); }

  private:
    engine::Vec2 keys() const;
    void show_knob(engine::Vec2 input);

    bool held_ = false;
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
