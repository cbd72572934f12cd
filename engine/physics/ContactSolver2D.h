#pragma once
// Finds which colliders of a physics step touch, settling solid overlaps on
// the way: dynamic bodies are pushed apart (shared by mass) and lose the part
// of their velocity that drives them into each other.
#include <vector>

#include "engine/physics/ContactTracker2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

// The solid pairs that touch (within contact_offset), as they first met in
// this step, after their overlaps have been settled.
std::vector<Contact2D> settle_solid_contacts(PhysicsWorld2D& world, float contact_offset);
// The pairs with a trigger that overlap.
std::vector<Contact2D> find_trigger_contacts(const PhysicsWorld2D& world);

}  // namespace engine
