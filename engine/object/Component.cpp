/*
 * Passes a component's enabled flag and routine requests on to the current engine. Starting a
 * routine needs an engine, while the other calls do without one.
 */
#include "engine/object/Component.h"

#include "engine/Engine.h"

namespace engine {

void Component::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (Engine::exists()) Engine::current().component_enabled_changed(*this);
}

RoutineHandle Component::start_routine(Routine routine) {
    // An empty handle comes back on refusal, and the routine passed in is dropped unrun.
    if (!object_ || !object_->active_in_hierarchy() || destroyed_) {
        log("routine not started: object '" + (object_ ? object_->name() : std::string("?")) +
            "' is inactive");
        return {};
    }
    return Engine::current().routines().start(*this, std::move(routine));
}

RoutineHandle Component::start_lasting_routine(Routine routine) {
    // Unlike start_routine, this doesn't ask whether the object is active, so a hidden one passes.
    if (!object_ || destroyed_) {
        log("lasting routine not started: object '" + (object_ ? object_->name() : std::string("?")) +
            "' is gone");
        return {};
    }
    return Engine::current().routines().start_lasting(*this, std::move(routine));
}

void Component::stop_all_routines() {
    if (Engine::exists()) Engine::current().routines().stop_owned_by(this);
}

}  // namespace engine
