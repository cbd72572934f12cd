/*
 * Keeps a list of the live box colliders and compares their world bounds pair by pair at each
 * physics step. The new set of pairs replaces the stored one, and the difference between the two
 * decides which objects hear of an exit or an enter. Engine callbacks keep both the collider list
 * and the stored pairs free of destroyed boxes.
 */
#include "engine/three_d/Physics3D.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/three_d/BoxCollider3D.h"
#include "engine/three_d/ContactHandler3D.h"

namespace engine {

// Components that existed before this module are picked up here; later ones arrive through
// component_attached.
Physics3D::Physics3D(Engine& engine) : engine_(engine) {
    for (Component* c : engine_.components()) {
        if (c) component_attached(*c);
    }
}

void Physics3D::component_attached(Component& component) {
    if (auto* box = dynamic_cast<BoxCollider3D*>(&component)) colliders_.push_back(box);
}

void Physics3D::component_destroyed(Component& component) {
    auto* box = dynamic_cast<BoxCollider3D*>(&component);
    if (!box) return;
    std::erase(colliders_, box);
    std::erase_if(contacts_, [box](const auto& pair) { return pair.first == box || pair.second == box; });
}

void Physics3D::physics_step() {
    // With no time passing, the stored contacts stay as they are and no handler is called.
    if (engine_.clock().delta_time() <= 0) return;
    std::vector<BoxCollider3D*> live;
    std::vector<Bounds3D> bounds;
    for (BoxCollider3D* box : colliders_) {
        if (!box->is_active_and_enabled()) continue;
        live.push_back(box);
        bounds.push_back(box->world_bounds());
    }
    std::vector<std::pair<BoxCollider3D*, BoxCollider3D*>> touching;
    for (size_t i = 0; i < live.size(); ++i) {
        // Starting at i + 1 gives each pair once, with the earlier collider first. That fixed
        // order lets pairs from two steps be compared directly.
        for (size_t j = i + 1; j < live.size(); ++j) {
            if (&live[i]->game_object() == &live[j]->game_object()) continue;
            if (bounds[i].overlaps(bounds[j])) touching.emplace_back(live[i], live[j]);
        }
    }
    // The stored contacts are replaced before any handler runs, so contacts() already shows this
    // step to them. The loops below walk local copies, which a handler can't alter by way of
    // contacts_.
    const auto previous = std::exchange(contacts_, touching);
    auto had = [](const auto& list, const auto& pair) {
        return std::find(list.begin(), list.end(), pair) != list.end();
    };
    for (const auto& pair : previous) {
        // A pair also counts as parted when one of its boxes was disabled or deactivated, since
        // such a box is left out of this step's pairs.
        if (had(touching, pair)) continue;
        tell(*pair.first, *pair.second, false);
        tell(*pair.second, *pair.first, false);
    }
    for (const auto& pair : touching) {
        if (had(previous, pair)) continue;
        tell(*pair.first, *pair.second, true);
        tell(*pair.second, *pair.first, true);
    }
}

void Physics3D::tell(BoxCollider3D& self, BoxCollider3D& other, bool enter) {
    // A handler may destroy its own collider, which the engine only does at
    // the end of the frame, so both sides still hear of the step.
    std::vector<ContactHandler3D*> handlers;
    // Handlers are gathered before the first call, so one that adds components doesn't disturb
    // this walk.
    for (const auto& c : self.game_object().components()) {
        auto* h = dynamic_cast<ContactHandler3D*>(c.get());
        if (h && c->is_active_and_enabled()) handlers.push_back(h);
    }
    for (ContactHandler3D* h : handlers) {
        // A handler that throws a standard exception is reported, and the remaining handlers still
        // get their call.
        try {
            if (enter) {
                h->on_contact_enter_3d(other);
            } else {
                h->on_contact_exit_3d(other);
            }
        } catch (const std::exception& e) {
            engine_.report_fault(std::string("contact handler failed: ") + e.what());
        }
    }
}

}  // namespace engine
