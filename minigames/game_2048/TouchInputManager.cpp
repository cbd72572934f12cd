/*
 * Turns a press and its release into at most one board move. The press stores its time and place
 * in the component, and the release is measured against them, often many frames later; while the
 * game takes no moves, the stored press is dropped.
 */
#include "minigames/game_2048/TouchInputManager.h"

#include <cmath>

#include "core/sound_script.h"
#include "engine/Engine.h"
#include "minigames/game_2048/GameManager_2.h"

void TouchInputManager::update() {
    // A finger that went down before the help opened makes no swipe after it closes.
    if (!gameManager->takes_moves()) {
        isSwipe = false;
        return;
    }
    engine::Engine& engine = engine::Engine::current();
    const engine::Input& input = engine.input();
    const float now = static_cast<float>(engine.clock().time());
    if (input.pointer_down()) {
        isSwipe = true;
        fingerStartTime = now;
        fingerStartPos = input.pointer_position();
    }
    if (!input.pointer_up() || !isSwipe) return;
    const engine::Vec2 end = input.pointer_position();
    const float dx = end.x - fingerStartPos.x;
    const float dy = end.y - fingerStartPos.y;
    // Both limits are strict: a lift at exactly maxSwipeTime or exactly minSwipeDist is no swipe.
    if (now - fingerStartTime >= maxSwipeTime || std::hypot(dx, dy) <= minSwipeDist) return;
    MoveDirection direction;
    // A drag of 80 across and -30 in height goes right; equal distances count as vertical.
    if (std::fabs(dx) > std::fabs(dy)) {
        direction = dx >= 0 ? MoveDirection::Right : MoveDirection::Left;
    } else {
        direction = dy >= 0 ? MoveDirection::Up : MoveDirection::Down;
    }
    gameManager->Move(direction);
    // Plays for every accepted swipe, whatever Move did with it.
    sound_script::PlayAudioClip(mergeTile, mergeTile.name(), "sound", 1.0f, false);
}
