/*
 * Turns arrow keys into board moves, at most one a frame.
 */
#include "minigames/game_2048/InputManager.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/sound_script.h"
#include "engine/Engine.h"
#include "minigames/game_2048/GameManager_2.h"

namespace {

// The order decides between keys pressed in the same frame: Left and Up together move left.
constexpr std::array<std::pair<std::string_view, MoveDirection>, 4> arrows{{
    {"Right", MoveDirection::Right},
    {"Left", MoveDirection::Left},
    {"Up", MoveDirection::Up},
    {"Down", MoveDirection::Down},
}};

}  // namespace

void InputManager::update() {
    // Checked before the keys, so a blocked game makes no move sound either.
    if (!gameManager->takes_moves()) return;
    const engine::Input& input = engine::Engine::current().input();
    for (const auto& [key, direction] : arrows) {
        if (!input.key_down(key)) continue;
        gameManager->Move(direction);
        sound_script::PlayAudioClip(mergeTile, mergeTile.name(), "sound", 1.0f, false);
        return;
    }
}
