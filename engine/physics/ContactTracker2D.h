#pragma once
// Turns the pairs of colliders touching in each physics step into enter,
// stay and exit events, in a fixed order so that runs repeat exactly.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

struct Contact2D {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    bool trigger = false;
    Vec2 normal{};             // from a towards b
    Vec2 relative_velocity{};  // a's body's velocity minus b's
};

enum class ContactPhase { enter, stay, exit };

struct ContactEvent2D {
    ContactPhase phase;
    Contact2D contact;
};

class ContactTracker2D {
  public:
    // Takes this step's touching pairs, in the order they were found (and
    // hands back the last step's in their place, for their room). Gives the
    // exits of pairs that no longer touch (in their earlier order), then an
    // enter or a stay for each pair given. A pair that turns from trigger to
    // solid (or back) ends and begins again. The events stay valid until the
    // next update.
    const std::vector<ContactEvent2D>& update(std::vector<Contact2D>& touching);
    // Drops every pair with this collider and gives their exits.
    std::vector<ContactEvent2D> forget(const Collider2D& collider);

  private:
    std::vector<Contact2D> touching_;
    std::vector<ContactEvent2D> events_;
};

}  // namespace engine
