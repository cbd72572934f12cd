#pragma once
// A component: one piece of behaviour or display attached to a GameObject.
//
// Lifecycle, driven by the engine:
//   awake()      once, when its object is first active in the hierarchy (for a
//                scene, after every object of the scene exists);
//   on_enable()  after awake and whenever it becomes active and enabled again;
//   start()      once, before its first update (every awake of a scene runs
//                before any start);
//   update() / late_update()  every frame while active and enabled;
//   on_disable() when hidden or disabled; on_destroy() when destroyed.
// Hiding the object or destroying the component ends the routines it started;
// disabling the component alone does not. A lasting routine is the exception
// to hiding: it goes on while the object is hidden.
#include <cstdint>

#include "engine/routine/Routine.h"

namespace engine {

class GameObject;

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& game_object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool is_active_and_enabled() const;
    // Its place among the engine's components: earlier ones were attached first.
    uint64_t creation_order() const { return order_; }

    RoutineHandle start_routine(Routine routine);
    // A routine that hiding the object does not end (a tick that must go on
    // while a window hides its object). It can be started while the object is
    // hidden, and ends when it returns, when it is stopped, or when the
    // component is destroyed, with its object or its scene.
    RoutineHandle start_lasting_routine(Routine routine);
    void stop_all_routines();

    template <class T>
    T* get_component() const;

    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    // An override never calls these two base versions: reaching one tells
    // the engine that the component has no such step, so it is not asked
    // again.
    virtual void update() { lacks_update_ = true; }
    virtual void late_update() { lacks_late_update_ = true; }
    virtual void on_disable() {}
    virtual void on_destroy() {}
    // The app went to the background (true) or came back (false).
    virtual void on_application_pause(bool /*paused*/) {}

  private:
    friend class GameObject;
    friend class Engine;
    friend class UpdateCandidates;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enable_notified_ = false;  // on_enable ran without a matching on_disable
    bool destroyed_ = false;
    bool lacks_update_ = false;
    bool lacks_late_update_ = false;
    uint64_t order_ = 0;  // creation order among the engine's components
};

}  // namespace engine
