#pragma once
// Routes pointer events to the UI: hit testing through the object tree in
// draw order (the topmost graphic that takes hits wins; masks clip hits), then
// the event goes to the nearest handler from the hit object upwards.
// A press and release on the same handler is a click, unless a drag began in
// between; a move of more than drag_threshold units while pressed starts a drag.
#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class Engine;
class GameObject;

class EventSystem {
  public:
    explicit EventSystem(Engine& engine) : engine_(engine) {}

    // The topmost object whose graphic takes hits at a canvas point.
    GameObject* raycast(Vec2 point) const;
    // Every object hit at the point, topmost first.
    std::vector<GameObject*> raycast_all(Vec2 point) const;

    void process(const std::vector<InputEvent>& events);

    // The object being dragged, if a drag is under way.
    GameObject* dragging() const { return drag_target_.lock().get(); }
    float drag_threshold = 10.0f;

  private:
    void pointer_down(Vec2 p);
    void pointer_move(Vec2 p);
    void pointer_up(Vec2 p);
    void scroll(Vec2 p, float steps);

    Engine& engine_;
    PointerEventData data_;
    // Weak, since a pressed object may be destroyed before the release.
    std::weak_ptr<GameObject> press_target_, click_target_, drag_candidate_, drag_target_;
    bool pressed_ = false;
};

}  // namespace engine
