/*
 * Eases the camera's position and zoom by a share of the remaining distance each frame. UpdatePos
 * only raises targetPos and update closes the gap, so quick landings add up. GameInitialized puts
 * position and size back; GameOver starts the zoom routine.
 */
#include "minigames/stacking/CameraController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/three_d/Camera3D.h"
#include "minigames/stacking/GameManager_1.h"
#include "minigames/stacking/ScoreAndCashManager.h"

void CameraController::awake() {
    startPos = targetPos = game_object().local_position();
    heightDelta = startBaseBlock->local_scale().y;
    defaultZoomValue = cam->orthographic_size;
    GameManager_1& hub = *GameManager_1::Instance;
    hub.GameInitialized.subscribe([this] { ResetCam(); });
    hub.GameOver.subscribe([this] { GameOverHandler(); });
}

void CameraController::update() {
    const float t = std::clamp(engine::Engine::current().clock().delta_time() * speed, 0.0f, 1.0f);
    const engine::Vec3 at = game_object().local_position();
    game_object().set_local_position(at + (targetPos - at) * t);
}

void CameraController::ResetCam() {
    // A zoom still running would go on widening the view after the reset, so it stops first.
    zoom_.stop();
    game_object().set_local_position(startPos);
    targetPos = startPos;
    cam->orthographic_size = defaultZoomValue;
}

float CameraController::zoom_goal(int score) const {
    // With the default settings score 50 gives 20, while score 10 gives 4, raised to 7.
    return std::clamp(zoomOutFactor * static_cast<float>(score), minZoomValue, maxZoomValue);
}

void CameraController::GameOverHandler() {
    zoom_ = start_routine(zoom_out(zoom_goal(ScoreAndCashManager::Instance->currentScore)));
}

engine::Routine CameraController::zoom_out(float goal) {
    // The easing slows as it nears the goal, so the loop ends once within 0.3 of it.
    while (cam->orthographic_size < goal - 0.3f) {
        co_await engine::end_of_frame();
        const float t = std::clamp(engine::Engine::current().clock().delta_time() * speed, 0.0f, 1.0f);
        cam->orthographic_size += (goal - cam->orthographic_size) * t;
    }
}
