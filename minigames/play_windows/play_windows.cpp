/*
 * Builds a mini-game's help and pause windows and carries out what their buttons do. build makes
 * the objects and gives each button a lambda; the lambda calls the play_windows component, which
 * hands its window and sound to the free steps in play_buttons. Those steps hold the behaviour, so
 * a game with windows of its own can call them directly. What they share is the engine's time
 * scale and the active state of the windows. The component's window pointers must be filled before
 * a button is pressed.
 */
#include "minigames/play_windows/play_windows.h"

#include "core/in_language.h"
#include "core/logo.h"
#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/frame/ResultPanel.h"
#include "minigames/frame/game_manager.h"

namespace {

using engine::GameObject;
using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;

const Place help_button_place{{290, 850}, {120, 120}};
const Place pause_button_place{{440, 850}, {120, 120}};
const Place window_place{{0, 40}, {860, 900}};
const Place title_place{{0, 330}, {760, 110}};
const Place help_text_place{{0, 40}, {740, 440}};
const Place ok_place{{0, -320}, {340, 140}};
const Place play_place{{0, 140}, {420, 150}};
const Place new_game_place{{0, -40}, {420, 150}};
const Place exit_place{{0, -220}, {420, 150}};

void set_time_scale(float scale) { engine::Engine::current().clock().set_time_scale(scale); }

// A button in the frame's art with its label.
GameObject& labelled(Kit& frame_kit, const std::string& name, GameObject* parent, Place place,
                     const std::string& sprite, std::function<void(GameObject&)> pressed,
                     const std::string& label) {
    engine::Button& button = frame_kit.button(name, parent, place, std::move(pressed), label, palette::white);
    // The button's object must already carry an Image; only its sprite is replaced, by the frame's
    // art for the size of the place.
    button.game_object().get_component<engine::Image>()->sprite = frame_kit.art(sprite, place.size);
    return button.game_object();
}

GameObject& window(Kit& frame_kit, const std::string& name, GameObject& canvas, const std::string& title) {
    GameObject& o = frame_kit.window(name, &canvas, window_place, palette::white).game_object();
    o.get_component<engine::Image>()->sprite = frame_kit.art("result_panel", window_place.size);
    // The title is a child of the window, named after it ("help_win_title"), so it shows and hides
    // with it.
    frame_kit.text(name + "_title", &o, title_place, title, 64);
    return o;
}

}  // namespace

namespace play_buttons {

void click(const engine::AudioClip& sound) {
    sound_script::PlayAudioClip(sound, sound.name(), "sound", 1, false);
}

// One handler serves both buttons and tells them apart by object name, so the names given in build
// must stay "help" and "ok"; under another name a press only plays the sound.
void help_click(GameObject& btn, GameObject& help_win, const engine::AudioClip& sound) {
    click(sound);
    if (btn.name() == "help") {
        set_time_scale(0);
        help_win.set_active(true);
    } else if (btn.name() == "ok") {
        set_time_scale(1);
        help_win.set_active(false);
    }
}

void pause(GameObject& pause_win, const engine::AudioClip& sound) {
    click(sound);
    set_time_scale(0);
    pause_win.set_active(true);
}

void play(GameObject& pause_win, const engine::AudioClip& sound) {
    click(sound);
    set_time_scale(1);
    pause_win.set_active(false);
}

void exit_to_room(const engine::AudioClip& sound) {
    click(sound);
    // The clock is the engine's and not the window's, so the scale 0 left by a pause has to be
    // lifted before the room comes up.
    set_time_scale(1);
    game_manager::exit_to_room();
}

void new_game(const engine::AudioClip& sound) {
    click(sound);
    // Without a frame manager a press makes its sound and nothing more.
    if (game_manager::scrip) game_manager::scrip->restart(0);
}

}  // namespace play_buttons

void play_windows::help_click(GameObject& btn) { play_buttons::help_click(btn, *help_win, btn_sound); }

void play_windows::Pause_btn() { play_buttons::pause(*pause_win, btn_sound); }

void play_windows::Play_btn() { play_buttons::play(*pause_win, btn_sound); }

void play_windows::NewGameButtonHandler() { play_buttons::new_game(btn_sound); }

void play_windows::ExitGameButtonHandler() { play_buttons::exit_to_room(btn_sound); }

namespace play_windows_kit {

std::string words(const std::string& korean, const std::string& japanese, const std::string& english) {
    return std::string(in_language(korean, japanese, english));
}

std::string help_words(const HelpText& help) {
    // HelpText holds English before Japanese, while in_language takes Japanese first, so the
    // arguments are not in field order. A brace initialiser has to follow the struct's order.
    return std::string(in_language(help.korean, help.japanese, help.english, help.thai));
}

play_windows& build(Kit& kit, GameObject& canvas, const HelpText& help) {
    Kit frame_kit(kit.scene(), minigame_frame::frame_atlas);
    auto& windows = kit.object("play_windows", &canvas, {}).add_component<play_windows>();
    windows.btn_sound = scene_kit::sound("click");
    // The lambda keeps a reference to the component, which must therefore live as long as the
    // buttons. Both "help" and "ok" get this same lambda.
    auto help_click = [&windows](GameObject& pressed) { windows.help_click(pressed); };

    labelled(frame_kit, "help", &canvas, help_button_place, "button_exit", help_click, "?");
    labelled(
        frame_kit, "pause", &canvas, pause_button_place, "button_exit",
        [&windows](GameObject&) { windows.Pause_btn(); }, "II");

    // The pointer is set before the contents are built, because the text and the button below take
    // it as their parent.
    windows.help_win = &window(frame_kit, "help_win", canvas, words("도움말", "遊び方", "How to play"));
    frame_kit.text("text_help", windows.help_win, help_text_place, help_words(help), 46);
    labelled(frame_kit, "ok", windows.help_win, ok_place, "button_again", help_click,
             words("확인", "確認", "OK"));

    windows.pause_win = &window(frame_kit, "pause_win", canvas, words("일시정지", "一時停止", "Paused"));
    labelled(
        frame_kit, "play", windows.pause_win, play_place, "button_again",
        [&windows](GameObject&) { windows.Play_btn(); }, words("계속하기", "続ける", "Play"));
    labelled(
        frame_kit, "pause_new_game", windows.pause_win, new_game_place, "button_exit",
        [&windows](GameObject&) { windows.NewGameButtonHandler(); },
        words("다시하기", "もう一度", "New game"));
    labelled(
        frame_kit, "pause_exit", windows.pause_win, exit_place, "button_exit",
        [&windows](GameObject&) { windows.ExitGameButtonHandler(); }, words("나가기", "やめる", "Exit"));
    return windows;
}

}  // namespace play_windows_kit
