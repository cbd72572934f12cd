/*
 * Keeps a table of started voices beside the log of calls, so that a later call, which brings only
 * an id, can be recorded with its clip's name, volume and loop flag. Calls with an unknown id
 * leave no record.
 */
#include "engine/audio/NullAudioBackEnd.h"

#include <algorithm>

namespace engine {

VoiceId NullAudioBackEnd::play(const AudioClip& clip, float volume, bool loop) {
    voices_.push_back({next_id_++, clip.name(), volume, loop});
    // Starting voice 1025 forgets the oldest one, and calls naming that voice then do nothing.
    if (voices_.size() > kept_records) voices_.pop_front();
    record(AudioRecord::Action::play, voices_.back());
    return voices_.back().id;
}

void NullAudioBackEnd::set_volume(VoiceId id, float volume) {
    if (Voice* v = voice(id)) {
        v->volume = volume;
        record(AudioRecord::Action::set_volume, *v);
    }
}

void NullAudioBackEnd::set_paused(VoiceId id, bool paused) {
    if (Voice* v = voice(id)) record(paused ? AudioRecord::Action::pause : AudioRecord::Action::resume, *v);
}

void NullAudioBackEnd::stop(VoiceId id) {
    if (Voice* v = voice(id)) {
        // Recorded before the erase, since v points into voices_.
        record(AudioRecord::Action::stop, *v);
        std::erase_if(voices_, [id](const Voice& other) { return other.id == id; });
    }
}

NullAudioBackEnd::Voice* NullAudioBackEnd::voice(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

void NullAudioBackEnd::record(AudioRecord::Action action, const Voice& voice) {
    records_.push_back({action, voice.clip, voice.volume, voice.loop});
    if (records_.size() > kept_records) records_.pop_front();
}

}  // namespace engine
