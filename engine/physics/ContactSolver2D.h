#pragma once
// Finds which colliders of a physics step touch, settling solid overlaps on
// the way: dynamic bodies are pushed apart (shared by mass) and lose the part
// of their velocity that drives them into each other.
#include <vector>

#include "engine/physics/ContactTracker2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

// Adds the solid pairs that touch (within contact_offset), as they first met
// in this step, after their overlaps have been settled.
void settle_solid_contacts(PhysicsWorld2D& world, float contact_offset, std::vector<Contact2D>& touching);
// Adds the pairs with a trigger that overlap.
void find_trigger_contacts(const PhysicsWorld2D& world, std::vector<Contact2D>& touching);

}  // namespace engine
