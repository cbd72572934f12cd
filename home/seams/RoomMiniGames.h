#pragma once
// RoomMiniGames: the mini-game chooser whose buttons sit on the home room's game panel. The mini-game
// layer fills game_btn; while it is empty the panel's buttons do nothing.
#include <functional>

namespace engine {
class GameObject;
}

struct RoomMiniGames {
    // Opens the mini-game of the pressed chooser button.
    static inline std::function<void(engine::GameObject& btn)> game_btn;
};
