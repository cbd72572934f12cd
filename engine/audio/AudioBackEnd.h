#pragma once
// Where sound goes: the mixer of a window, or nothing at all. The engine
// decides what is playing (by its clock, so that runs repeat exactly); a back
// end only makes it heard, and may fail quietly.
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

// One playing sound of a back end; 0 is none.
using VoiceId = uint64_t;

class AudioBackEnd {
  public:
    virtual ~AudioBackEnd() = default;
    // Starts the clip; volume is 0 to 1. Returns 0 when nothing could start.
    virtual VoiceId play(const AudioClip& clip, float volume, bool loop) = 0;
    // Calls naming a voice that has ended (or was never started) do nothing.
    virtual void set_volume(VoiceId voice, float volume) = 0;
    virtual void set_paused(VoiceId voice, bool paused) = 0;
    virtual void stop(VoiceId voice) = 0;
};

}  // namespace engine
