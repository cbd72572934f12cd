#include "engine/physics/ContactTracker2D.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace engine {

namespace {

using PairKey = std::tuple<const Collider2D*, const Collider2D*, bool>;

// The same for (a, b) and (b, a): draw order may swap them between steps.
PairKey key_of(const Contact2D& c) {
    return {std::min<const Collider2D*>(c.a, c.b), std::max<const Collider2D*>(c.a, c.b), c.trigger};
}

std::set<PairKey> keys_of(const std::vector<Contact2D>& contacts) {
    std::set<PairKey> keys;
    for (const auto& c : contacts) keys.insert(key_of(c));
    return keys;
}

}  // namespace

std::vector<ContactEvent2D> ContactTracker2D::update(std::vector<Contact2D> touching) {
    const auto before = keys_of(touching_);
    const auto now = keys_of(touching);
    std::vector<ContactEvent2D> events;
    for (const auto& c : touching_) {
        if (!now.contains(key_of(c))) events.push_back({ContactPhase::exit, c});
    }
    for (const auto& c : touching) {
        events.push_back({before.contains(key_of(c)) ? ContactPhase::stay : ContactPhase::enter, c});
    }
    touching_ = std::move(touching);
    return events;
}

std::vector<ContactEvent2D> ContactTracker2D::forget(const Collider2D& collider) {
    std::vector<ContactEvent2D> events;
    std::erase_if(touching_, [&](const Contact2D& c) {
        if (c.a != &collider && c.b != &collider) return false;
        events.push_back({ContactPhase::exit, c});
        return true;
    });
    return events;
}

}  // namespace engine
