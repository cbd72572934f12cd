/*
 * Creates an object with an AudioSource for a sound the settings allow and, unless it loops, books
 * its removal after the clip's length.
 */
#include "core/sound_script.h"

#include "core/logo.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

void sound_script::PlayAudioClip(const engine::AudioClip& clip, const std::string& name,
                                 const std::string& kindof, float volume, bool loop) {
    const bool allowed = kindof == "bgm" ? bool(logo::bgm) : bool(logo::sound);
    if (!allowed) return;
    engine::Engine& engine = engine::Engine::current();
    engine::GameObject& object = engine.create_object(clip.name());
    object.set_name(name);
    object.add_component<engine::AudioSource>(clip, volume, loop).play();
    // The delay runs on the engine's scaled clock from this call.
    if (!loop) engine.destroy(object, clip.length());
}
