#pragma once
// The collider of a camera-view search spot: a ball around its object's position in the walk's 3-D
// space. raycast_spots is the walk's ray cast: the nearest shown spot that the ray through a canvas
// point meets.
#include "engine/input/Input.h"
#include "engine/object/Component.h"

class ViewCamera;

class SpotCollider : public engine::Component {
  public:
    float radius = 600;
    // Turned with the camera; a ball looks the same from every side, so only the record is kept.
    engine::Quaternion rotation{};

    // Distance along the ray to where it first meets the ball; negative when it misses.
    float hit_distance(engine::Vec3 origin, engine::Vec3 direction) const;
};

// The object of the nearest active spot hit by the ray from the camera through the canvas point, or
// none.
engine::GameObject* raycast_spots(const ViewCamera& camera, engine::Vec2 canvas_point);
