#pragma once
// The components each pass of a frame may call, in creation order: those
// active and enabled that have not started yet, and those that may have an
// update or a late update. The engine keeps the lists as components are
// attached, destroyed, shown, hidden, enabled and disabled, so that no frame
// walks every component to find the few it calls.
//
// A list may still hold a component that started or was found to have no
// such step during a pass (a pass checks readiness anyway); prune() drops them
// after the passes, so that nothing but an append moves under a pass that is
// walking a list without a change of activity.
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class UpdateCandidates {
  public:
    // Puts the component into or takes it out of each list by its state now.
    void sync(Component& component);
    // After the passes: drops those that started, and those whose base update
    // or late update was reached.
    void prune();
    void note_started() { started_any_ = true; }
    void note_lacking_step() { lacking_found_ = true; }

    const std::vector<Component*>& starting() const { return starting_; }
    const std::vector<Component*>& updating() const { return updating_; }
    const std::vector<Component*>& late_updating() const { return late_updating_; }

  private:
    static void place(std::vector<Component*>& list, Component& component, bool wanted);

    std::vector<Component*> starting_, updating_, late_updating_;
    bool started_any_ = false;
    bool lacking_found_ = false;
};

}  // namespace engine
