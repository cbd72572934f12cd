#pragma once
// CameraController: the camera eases up the tower a block's height per landing, and at game over zooms
// out over the whole tower: to 0.4 of the score in half-heights, between 7 and 80.
#include "engine/core/Math.h"
#include "engine/object/Component.h"

namespace engine {
class Camera3D;
class GameObject;
}  // namespace engine

class CameraController : public engine::Component {
  public:
    float speed = 1.5f;
    engine::GameObject* startBaseBlock = nullptr;
    float heightDelta = 0;
    engine::Vec3 startPos{}, targetPos{};
    engine::Camera3D* cam = nullptr;
    float zoomOutFactor = 0.4f;
    float defaultZoomValue = 5;
    float minZoomValue = 7;
    float maxZoomValue = 80;

    void awake() override;
    void update() override;

    void UpdatePos() { targetPos.y += heightDelta; }
    void ResetCam();
    void GameOverHandler();

    float zoom_goal(int score) const;

  private:
    engine::Routine zoom_out(float goal);
    engine::RoutineHandle zoom_;
};
