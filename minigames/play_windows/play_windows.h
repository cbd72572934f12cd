#pragma once
// The help and pause windows a mini-game plays under, with the buttons that open and close them and
// the pause window's new game and exit. Help and pause stop the game's time (scale 0), so its timers,
// animations and physics stand still; closing them starts it again. A new game is the frame's one
// restart (game_manager::restart), with the time as it is (the result frame sets it back to 1); the exit
// sets it to 1 and goes back to the room. Every button plays the game's button sound first.
#include <string>

#include "core/SceneKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

// The steps every game's help, pause and exit buttons take, for games that keep their own windows:
// each plays the button sound first.
namespace play_buttons {
// "help" opens the help window and stops the time, "ok" closes it and starts it again.
void help_click(engine::GameObject& btn, engine::GameObject& help_win, const engine::AudioClip& sound);
void pause(engine::GameObject& pause_win, const engine::AudioClip& sound);
void play(engine::GameObject& pause_win, const engine::AudioClip& sound);
void exit_to_room(const engine::AudioClip& sound);
// The game's own scene again, through the frame's restart.
void new_game(const engine::AudioClip& sound);
// The button sound alone.
void click(const engine::AudioClip& sound);
}  // namespace play_buttons

class play_windows : public engine::Component {
  public:
    engine::GameObject* help_win = nullptr;
    engine::GameObject* pause_win = nullptr;
    engine::AudioClip btn_sound;

    // By the pressed object's name: "help" opens the help, "ok" closes it, any other does nothing.
    void help_click(engine::GameObject& btn);
    void Pause_btn();
    void Play_btn();
    void NewGameButtonHandler();
    void ExitGameButtonHandler();
};

namespace play_windows_kit {

// A label in the player's language: Korean, Japanese (when there is one), otherwise English.
std::string words(const std::string& korean, const std::string& japanese, const std::string& english);

// The words of a game's help window in each language the game speaks.
struct HelpText {
    std::string korean;
    std::string english;
    std::string japanese;
    std::string thai;
};

// The help in the player's language: Korean, Japanese, Thai, otherwise English.
std::string help_words(const HelpText& help);

// The object "play_windows" on `canvas`: the "help" and "pause" buttons at the top right, the
// "help_win" window with its text "text_help" and its "ok", and the "pause_win" window with "play",
// "pause_new_game" and "pause_exit". `atlas` is the game's art; the windows use the frame's.
play_windows& build(scene_kit::Kit& kit, engine::GameObject& canvas, const HelpText& help);

}  // namespace play_windows_kit
