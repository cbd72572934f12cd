#pragma once
// Game: the mini-game chooser behind the buttons of the home room's game panel. A press stamps the
// moment the player leaves the room (logo::last_time, the start of the time away the room charges to
// the pets) and opens the game named by the button through the loader; a name of no game only stamps.
// The chooser is added to the room through its extensions and fills the room's RoomMiniGames seam.
#include <optional>
#include <string_view>

#include "engine/object/Component.h"
#include "home/seams/RoomMiniGames.h"

class Game : public engine::Component, public RoomMiniGames {
  public:
    void game_btn(engine::GameObject& btn) override;

    void awake() override;
    void on_destroy() override;

    // The build index of the game a chooser button names, matched exactly.
    static std::optional<int> build_index_of(std::string_view button_name);
    // Adds the chooser's builder to the room's builders, once.
    static void extend_home_scene();
};
