/*
 * Keeps three lists of component pointers sorted by creation order. sync() tests one component's
 * present state and place() adds it to or removes it from each list, while prune() sweeps out the
 * entries whose flags changed during the passes.
 */
#include "engine/object/UpdateCandidates.h"

#include <algorithm>
#include <utility>

#include "engine/object/GameObject.h"

namespace engine {

void UpdateCandidates::place(std::vector<Component*>& list, Component& c, bool wanted) {
    // A component just attached is the newest of all.
    if (wanted && (list.empty() || list.back()->order_ < c.order_)) {
        list.push_back(&c);
        return;
    }
    // A component enabled again returns to its creation place: with orders 1 and 9 listed, order 4
    // goes in at index 1.
    auto at = std::lower_bound(list.begin(), list.end(), c.order_,
                               [](const Component* x, uint64_t order) { return x->order_ < order; });
    const bool present = at != list.end() && *at == &c;
    if (wanted && !present) list.insert(at, &c);
    if (!wanted && present) list.erase(at);
}

void UpdateCandidates::sync(Component& c) {
    const bool live = c.is_active_and_enabled();
    place(starting_, c, live && !c.started_);
    place(updating_, c, live && !c.lacks_update_);
    place(late_updating_, c, live && !c.lacks_late_update_);
}

void UpdateCandidates::prune() {
    // Reading the flag also clears it, so frames without changes skip the sweep.
    if (std::exchange(started_any_, false))
        std::erase_if(starting_, [](const Component* c) { return c->started_; });
    if (!std::exchange(lacking_found_, false)) return;
    std::erase_if(updating_, [](const Component* c) { return c->lacks_update_; });
    std::erase_if(late_updating_, [](const Component* c) { return c->lacks_late_update_; });
}

}  // namespace engine
