#pragma once
// How the pets play their sounds: through the game's sound player, each under its clip's own name, so
// that a looping sound is found again and stopped by that name.
#include <string_view>

#include "engine/audio/AudioClip.h"

// Plays `clip` under its own name: kind "bgm" is music, anything else a sound.
void play_pet_sound(const engine::AudioClip& clip, std::string_view kind, float volume, bool loop = false);
// Destroys the scene object named `name` (a playing looping sound), if there is one.
void stop_sound_named(std::string_view name);
// Whether a scene object named `name` exists (a sound that plays).
bool sound_playing(std::string_view name);
