/*
 * Hands out clips from a cache filled on first request, and passes listener volume changes on to
 * the sources that have played. Sources enter the list through note_started() and leave it in
 * component_destroyed(); the list holds plain pointers, so a destroyed source left in it would
 * dangle.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackEnd.h"
#include "engine/audio/WavLength.h"
#include "engine/files/AssetPath.h"

namespace engine {

AudioSystem::AudioSystem(Engine&) : back_end_(std::make_unique<NullAudioBackEnd>()) {}

AudioClip AudioSystem::clip(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    const std::string relative = "sounds/" + std::string(name) + ".wav";
    const auto file = asset_path(relative);
    AudioClip made(std::string(name), {}, 0);
    if (auto length = wav_length_seconds(file)) {
        made = AudioClip(std::string(name), file, *length);
    } else {
        log("sound '" + std::string(name) + "' is missing or unreadable: " + relative);
    }
    // Empty clips are cached too, so a missing file is looked up and logged once, and
    // missing_names() can find it here.
    return clips_.emplace(std::string(name), made).first->second;
}

std::vector<std::string> AudioSystem::missing_names() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips_)
        if (clip.empty()) names.push_back(name);
    return names;
}

void AudioSystem::set_back_end(std::unique_ptr<AudioBackEnd> back_end) {
    // A null back end is ignored, because back_end() dereferences the pointer unchecked.
    if (back_end) back_end_ = std::move(back_end);
}

void AudioSystem::set_listener_volume(float volume) {
    listener_volume_ = std::clamp(volume, 0.0f, 1.0f);
    for (AudioSource* source : sources_) source->apply_listener_volume();
}

void AudioSystem::note_started(AudioSource& source) {
    // A source that plays again keeps its one place, so a volume change reaches it once.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::component_destroyed(Component& component) {
    if (auto* source = dynamic_cast<AudioSource*>(&component)) std::erase(sources_, source);
}

}  // namespace engine
