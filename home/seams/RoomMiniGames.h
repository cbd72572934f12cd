#pragma once
// RoomMiniGames: the mini-game chooser whose buttons sit on the home room's game panel. The mini-game
// layer implements it and makes itself current while the room runs; while it is empty the panel's
// buttons do nothing.
namespace engine {
class GameObject;
}

class RoomMiniGames {
  public:
    static inline RoomMiniGames* current = nullptr;

    virtual ~RoomMiniGames() = default;

    // Opens the mini-game of the pressed chooser button.
    virtual void game_btn(engine::GameObject& btn) = 0;

    // The call the panel's buttons make.
    static void chosen(engine::GameObject& btn);
};
