#include "pets/PetSound.h"

#include "core/logo.h"
#include "engine/Engine.h"

// Until the shared sound service is in the build, a sound is only its scene object, so that the pets'
// looping sounds can be found and stopped by name as they will be then.
void play_pet_sound(const PetClip& clip, std::string_view kind, float /*volume*/, bool loop) {
    if (clip.empty()) return;
    bool allowed = kind == "bgm" ? static_cast<bool>(logo::bgm) : static_cast<bool>(logo::sound);
    if (!allowed) return;
    auto& object = engine::current_engine().create_object(clip);
    if (!loop) engine::destroy(object, 0.5);
}

void stop_sound_named(std::string_view name) {
    if (auto* object = engine::current_engine().find_any(name)) engine::destroy(*object);
}

bool sound_playing(std::string_view name) {
    auto* object = engine::current_engine().find_any(name);
    return object && !object->marked_for_destruction();
}
