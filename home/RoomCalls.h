#pragma once
// The small calls every part of the room makes: sounds under their clip's name, the message popup, the
// device's time, and the button pulse; and what the layers above ask of the room's hub and display,
// which do nothing while the room is not there.
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/DateTime.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace room {

// Plays `clip` under its own name; kind "bgm" follows the music setting, anything else the sound setting.
void play(const engine::AudioClip& clip, const std::string& kind = "sound", float volume = 1,
          bool loop = false);
// A sound that plays under `name` (an object of that name carrying a sound), if any.
engine::GameObject* sound_named(std::string_view name);
// Stops the sound playing under `name`, if any.
void stop_sound(std::string_view name);
// Stops every looping sound effect (the room's music plays on).
void stop_looping_sounds();

// Message `number` of the message table, when the scene has the popup.
void show_message(int number);

// The device's local time, to the second, and as "yyyy-MM-dd-HH-mm-ss".
engine::DateTime now();
std::string now_text();

// The pulse of a pressed button or an opening window: 1.05, 1.1, 1.05 times its x scale, 0.04 s apart,
// then back. `handle` is the owner's pulse handle, cleared at the end; owners start one pulse at a time.
engine::Routine button_pulse(engine::GameObject& btn, engine::RoutineHandle& handle);

// The hub's click.
void hub_click();
// Hides the petting and training windows of both pets.
void close_pet_windows();
// Hides the petting windows of both pets (not the training window).
void close_petting_windows();
// Quits the game as the room's exit does: the backend's send queue first, then the app.
void quit_game();
// Offers the player an ad-skip ticket in place of a video: the hub's click and its prompt. False, and
// nothing shown, while the room is not there.
bool offer_ad_skip();
// Shows or hides the hub's ad holder (hidden while an item preview fills the screen).
void show_hub_ad(bool shown);
// Gives the texts made since the display last did it the font of the player's language.
void refresh_fonts();

// Shows or hides an object that may be none; `shown` is false for none.
void set_shown(engine::GameObject* object, bool shown);
bool shown(const engine::GameObject* object);

}  // namespace room
