#pragma once
// The mixer back end: plays clips through SDL_mixer on the default audio
// device. Each clip's samples are loaded on its first play and kept.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackEnd.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioBackEnd : public AudioBackEnd {
  public:
    // Opens the audio device; null (and a log line) when there is none.
    static std::unique_ptr<SdlAudioBackEnd> open();
    ~SdlAudioBackEnd() override;
    SdlAudioBackEnd(const SdlAudioBackEnd&) = delete;
    SdlAudioBackEnd& operator=(const SdlAudioBackEnd&) = delete;

    VoiceId play(const AudioClip& clip, float volume, bool loop) override;
    void set_volume(VoiceId voice, float volume) override;
    void set_paused(VoiceId voice, bool paused) override;
    void stop(VoiceId voice) override;

  private:
    SdlAudioBackEnd() = default;
    Mix_Chunk* samples_of(const AudioClip& clip);
    // The mixer channel that still plays this voice, or -1.
    int channel_of(VoiceId voice) const;

    std::map<std::string, Mix_Chunk*> chunks_;  // by file; null when unloadable
    std::vector<VoiceId> channel_voices_;       // the voice each channel last started
    VoiceId next_voice_ = 1;
};

}  // namespace engine
