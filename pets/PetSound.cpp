/*
 * Starts sounds under their clip's name and finds them again by it.
 */
#include "pets/PetSound.h"

#include <string>

#include "core/sound_script.h"
#include "engine/Engine.h"

void play_pet_sound(const engine::AudioClip& clip, std::string_view kind, float volume, bool loop) {
    sound_script::PlayAudioClip(clip, clip.name(), std::string(kind), volume, loop);
}

void stop_sound_named(std::string_view name) {
    if (auto* object = engine::current_engine().find_any(name); object && !object->marked_for_destruction()) {
        engine::destroy(*object);
    }
}

bool sound_playing(std::string_view name) {
    // An object already marked for destruction counts as gone, so a sound just stopped no longer
    // reads as playing.
    auto* object = engine::current_engine().find_any(name);
    return object && !object->marked_for_destruction();
}
