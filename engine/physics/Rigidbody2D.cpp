/*
 * Reads a body's position from its object and calls physics_2d as it awakes.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"

namespace engine {

Vec2 Rigidbody2D::position() const { return game_object().position().xy(); }

void Rigidbody2D::awake() { physics_2d(); }

}  // namespace engine
