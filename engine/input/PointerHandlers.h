#pragma once
// Interfaces a component implements to receive pointer events from the UI.
// An event goes to the nearest object, from the one hit upwards through its
// parents, whose components implement that event's interface.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vec2 position{};
    Vec2 delta{};
    Vec2 press_position{};
    GameObject* hit = nullptr;      // the object under the pointer
    GameObject* pressed = nullptr;  // the object that took the press (clicks)
    GameObject* dragged = nullptr;  // the object being dragged
};

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void on_pointer_down(PointerEventData& event) = 0;
};
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void on_pointer_up(PointerEventData& event) = 0;
};
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void on_pointer_click(PointerEventData& event) = 0;
};
class BeginDragHandler {
  public:
    virtual ~BeginDragHandler() = default;
    virtual void on_begin_drag(PointerEventData& event) = 0;
};
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void on_drag(PointerEventData& event) = 0;
};
class EndDragHandler {
  public:
    virtual ~EndDragHandler() = default;
    virtual void on_end_drag(PointerEventData& event) = 0;
};
class DropHandler {
  public:
    virtual ~DropHandler() = default;
    virtual void on_drop(PointerEventData& event) = 0;
};
class ScrollHandler {
  public:
    virtual ~ScrollHandler() = default;
    virtual void on_scroll(PointerEventData& event, float steps) = 0;
};

}  // namespace engine
