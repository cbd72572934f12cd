#include "engine/physics/ContactTracker2D.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace engine {

namespace {

using PairKey = std::tuple<const Collider2D*, const Collider2D*, bool>;

// The same for (a, b) and (b, a): draw order may swap them between steps.
PairKey key_of(const Contact2D& c) {
    return {std::min<const Collider2D*>(c.a, c.b), std::max<const Collider2D*>(c.a, c.b), c.trigger};
}

// Sorted, for lookups by binary search: a step has a few pairs, and a set of them would cost an
// allocation for each.
std::vector<PairKey> keys_of(const std::vector<Contact2D>& contacts) {
    std::vector<PairKey> keys;
    keys.reserve(contacts.size());
    for (const auto& c : contacts) keys.push_back(key_of(c));
    std::sort(keys.begin(), keys.end());
    return keys;
}

bool holds(const std::vector<PairKey>& keys, const PairKey& key) {
    return std::binary_search(keys.begin(), keys.end(), key);
}

}  // namespace

const std::vector<ContactEvent2D>& ContactTracker2D::update(std::vector<Contact2D>& touching) {
    const auto before = keys_of(touching_);
    const auto now = keys_of(touching);
    std::vector<ContactEvent2D>& events = events_;
    events.clear();
    for (const auto& c : touching_) {
        if (!holds(now, key_of(c))) events.push_back({ContactPhase::exit, c});
    }
    for (const auto& c : touching) {
        events.push_back({holds(before, key_of(c)) ? ContactPhase::stay : ContactPhase::enter, c});
    }
    touching_.swap(touching);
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
