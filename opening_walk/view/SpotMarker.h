#pragma once
// Draws a camera-view spot on the canvas: each frame the marker's image goes where the spot shows in
// the camera's picture, sized by its distance, and is drawn only while the spot is shown and in front
// of the camera. It takes no taps; the spots are hit by the walk's ray cast.
#include "engine/object/Component.h"

class ViewCamera;
class SpotCollider;

class SpotMarker : public engine::Component {
  public:
    SpotCollider* spot = nullptr;
    ViewCamera* camera = nullptr;

    void late_update() override;
};
