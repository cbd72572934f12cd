#pragma once
// The third dimension of an object's placement. Every object already has a
// 3-D position and scale and a turn about z (GameObject); this component adds
// turns about x and y for the objects that need them, and world_matrix puts
// the chain of parents together in 3-D. Objects without it are turned about
// z only, so 2-D code that moves and turns them keeps working.
#include "engine/object/Component.h"
#include "engine/three_d/Matrix4.h"

namespace engine {

class GameObject;

class Transform3D : public Component {
  public:
    float rotation_x = 0;  // degrees
    float rotation_y = 0;  // degrees
};

// The object's own placement: scale, turn about z (its local rotation), x,
// y, then its local position.
Matrix4 local_matrix(const GameObject& object);
// From the object's space to world space, through all its parents.
Matrix4 world_matrix(const GameObject& object);

}  // namespace engine
