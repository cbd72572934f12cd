#pragma once
// SoundController: the match-3 puzzle's own sounds, each kind an audio source and its clips, a clip
// drawn at random for every play. The looping music starts with the scene and fades in; the others play
// when the board asks. These sounds test the music and sound settings themselves (logo::bgm for the
// music, logo::sound for the rest) instead of going through sound_script.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

namespace engine {
class AudioSource;
}

namespace match3 {

class SoundController : public engine::Component {
  public:
    // Scene values. Beeps overlap: each plays on the first of its sources that is free (the first when
    // none is).
    engine::AudioSource* loopSource = nullptr;
    std::vector<engine::AudioClip> loopClips;
    std::vector<engine::AudioSource*> beepSources;
    std::vector<engine::AudioClip> beepClips;
    engine::AudioSource* beepDownSource = nullptr;
    std::vector<engine::AudioClip> beepDownClips;
    engine::AudioSource* crackSource = nullptr;
    std::vector<engine::AudioClip> crackClips;
    engine::AudioSource* dribbleSource = nullptr;
    std::vector<engine::AudioClip> dribbleClips;
    engine::AudioSource* startButtonSource = nullptr;
    std::vector<engine::AudioClip> startButtonClips;

    void start() override;
    // The music: a clip drawn from loopClips, looping, heard while the music setting is on, faded from
    // 0 to 0.5 in 25 steps of 0.08 s (the fade runs with the music off too).
    void LoopSourceInit();
    // A start clip, unless one still plays.
    void PlayStartButton();
    void PlayBeep();
    void PlayBeepDown();
    void PlayCrack();
    void PlayDribble();

    // Fades `source` from `from` (or its volume now) to `to` in 25 steps, speed x 0.02 s apart; the plain
    // form sets the volume at once. Nothing happens without a source.
    void VolumeChange(engine::AudioSource* source, float from, float to, float speed);
    void VolumeChange(engine::AudioSource* source, float to, float speed);
    void VolumeChange(engine::AudioSource* source, float to);

  private:
    // A clip drawn from `clips` into `source`, played when the sound setting is on.
    void play(engine::AudioSource* source, const std::vector<engine::AudioClip>& clips);
};

}  // namespace match3
