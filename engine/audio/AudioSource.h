#pragma once
// A component that plays one clip at a time.
//
// Whether it is playing follows the engine's unscaled clock and the clip's
// length, not the back end, so every run hears the same thing at the same
// frame. Sound ignores the time scale (a paused mini-game still clicks); it
// holds while the app is in the background. Hiding the object, disabling the
// source or destroying it stops the sound; showing it again plays it only
// when play_on_enable is set.
#include "engine/audio/AudioBackEnd.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

namespace engine {

class AudioSource : public Component {
  public:
    AudioSource() = default;
    explicit AudioSource(AudioClip clip, float volume = 1, bool loop = false);

    AudioClip clip;  // read when play() starts, like loop
    bool loop = false;
    bool play_on_enable = false;

    float volume() const { return volume_; }
    // Clamped to 0-1; a playing sound changes at once.
    void set_volume(float volume);

    // Starts the clip from its beginning (again, when it was playing). An
    // inactive source or an empty clip plays nothing.
    void play();
    void stop();
    bool is_playing() const;
    // A playing sound takes the listener volume as it is now.
    void apply_listener_volume();

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;
    void on_application_pause(bool paused) override;

  private:
    int64_t played_us() const;

    float volume_ = 1;
    bool started_ = false;
    bool paused_ = false;
    VoiceId voice_ = 0;
    double length_ = 0;
    bool looping_ = false;
    int64_t start_us_ = 0;
    int64_t paused_since_us_ = 0;
    int64_t paused_total_us_ = 0;
};

}  // namespace engine
