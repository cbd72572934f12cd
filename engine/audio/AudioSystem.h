#pragma once
// The engine's sound: the clips of the sound folder and the back end they
// play through. Headless (and until a window installs the mixer) the back end
// is a NullAudioBackEnd that records every call.
//
//   AudioClip click = engine::audio().clip("click");   // assets/sounds/click.wav
//   object.add_component<AudioSource>(click, 0.8f).play();
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioBackEnd.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource;

class AudioSystem : public EngineModule {
  public:
    explicit AudioSystem(Engine& engine);

    // The clip sounds/<name>.wav of the asset folder, read once. A missing or
    // unreadable file gives an empty clip of that name and one log line.
    AudioClip clip(std::string_view name);
    // Every name asked of clip() so far whose file is missing or unreadable, sorted.
    std::vector<std::string> missing_names() const;

    AudioBackEnd& back_end() { return *back_end_; }
    // The volume every source plays at is its own times this one (0 to 1; 1 at first). A change reaches
    // the sounds playing now as well as those that start after it.
    float listener_volume() const { return listener_volume_; }
    void set_listener_volume(float volume);
    // A source that started to play, so that a change of the listener volume reaches it; it is
    // forgotten when it is destroyed.
    void note_started(AudioSource& source);
    void component_destroyed(Component& component) override;
    // Install before anything plays: voices of the old back end are forgotten.
    void set_back_end(std::unique_ptr<AudioBackEnd> back_end);

  private:
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::unique_ptr<AudioBackEnd> back_end_;
    float listener_volume_ = 1;
    // Every source that has played, in the order they first played.
    std::vector<AudioSource*> sources_;
};

// The current engine's sound.
inline AudioSystem& audio() { return Engine::current().module<AudioSystem>(); }

}  // namespace engine
