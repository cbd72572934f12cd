#pragma once
// sound_script: the only way the game plays a sound or music. Each sound gets a scene object of its
// own, named as the caller says (every caller gives the clip's own name), so that a playing sound is
// found again by name: a one-shot removes its object once the clip has played, a looping sound lives
// until its object is destroyed by name or its scene ends.
//
// Kind "bgm" is music and plays only while the music setting (logo::bgm) is on; every other kind
// plays only while the sound setting (logo::sound) is on. Otherwise nothing is created.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

class sound_script : public engine::Component {
  public:
    static void PlayAudioClip(const engine::AudioClip& clip, const std::string& name,
                              const std::string& kindof, float volume, bool loop);
};
