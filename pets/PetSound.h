#pragma once
// The sounds of the pets and the one way they are played. A looping sound lives as a scene object named
// after its clip until that object is destroyed by name; a one-shot removes itself.
//
// PetClip is the clip a pet's field holds; it names the clip until the shared audio clips are in the
// build, and becomes that clip type then.
#include <string>
#include <string_view>

using PetClip = std::string;

// Plays `clip` under its own name: kind "bgm" is music, anything else a sound.
void play_pet_sound(const PetClip& clip, std::string_view kind, float volume, bool loop = false);
// Destroys the scene object named `name` (a playing looping sound), if there is one.
void stop_sound_named(std::string_view name);
// Whether a scene object named `name` exists (a looping sound that plays).
bool sound_playing(std::string_view name);
