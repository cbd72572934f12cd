#pragma once
// A silent back end that records what it was asked to do, so that tests (and
// headless runs) can see which sounds played. It keeps the latest calls only.
#include <deque>
#include <string>

#include "engine/audio/AudioBackEnd.h"

namespace engine {

struct AudioRecord {
    enum class Action { play, set_volume, pause, resume, stop };
    Action action;
    std::string clip;  // the clip's name
    float volume = 0;
    bool loop = false;
    bool operator==(const AudioRecord&) const = default;
};

class NullAudioBackEnd : public AudioBackEnd {
  public:
    static constexpr size_t kept_records = 1024;

    VoiceId play(const AudioClip& clip, float volume, bool loop) override;
    void set_volume(VoiceId voice, float volume) override;
    void set_paused(VoiceId voice, bool paused) override;
    void stop(VoiceId voice) override;

    const std::deque<AudioRecord>& records() const { return records_; }
    void clear() { records_.clear(); }

  private:
    struct Voice {
        VoiceId id;
        std::string clip;
        float volume;
        bool loop;
    };
    Voice* voice(VoiceId id);
    void record(AudioRecord::Action action, const Voice& voice);

    std::deque<AudioRecord> records_;
    std::deque<Voice> voices_;  // the latest voices started
    VoiceId next_id_ = 1;
};

}  // namespace engine
