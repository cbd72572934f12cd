/*
 * Plays the puzzle's sounds by drawing a random clip, putting it on a source and starting that
 * source if the matching setting allows. The one-shot methods all go through play, while the music
 * has its own path from start() and is faded in by a stepped routine. Missing sources and empty
 * clip lists are passed over silently.
 */
#include "minigames/match3/SoundController.h"

#include "core/logo.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "minigames/match3/StepCount.h"

namespace match3 {

namespace {

// The upper bound is exclusive, so three clips give index 0, 1 or 2. The result points into
// `clips` and is valid only while that list is unchanged.
const engine::AudioClip* drawn(const std::vector<engine::AudioClip>& clips) {
    if (clips.empty()) return nullptr;
    return &clips[static_cast<size_t>(engine::effect_random().range_int(0, static_cast<int>(clips.size())))];
}

}  // namespace

void SoundController::start() { LoopSourceInit(); }

void SoundController::LoopSourceInit() {
    if (!loopSource) return;
    if (const engine::AudioClip* clip = drawn(loopClips)) loopSource->clip = *clip;
    loopSource->loop = true;
    if (logo::bgm) loopSource->play();
    // Speed 4 makes steps of 4 x 0.02 = 0.08 s, so 25 of them take 2 s.
    VolumeChange(loopSource, 0, 0.5f, 4);
}

void SoundController::play(engine::AudioSource* source, const std::vector<engine::AudioClip>& clips) {
    const engine::AudioClip* clip = drawn(clips);
    if (!source || !clip) return;
    source->clip = *clip;
    if (logo::sound) source->play();
}

void SoundController::PlayStartButton() {
    if (!startButtonSource || startButtonSource->is_playing()) return;
    play(startButtonSource, startButtonClips);
}

void SoundController::PlayBeep() {
    if (beepSources.empty()) return;
    // Stays the choice when every source is busy; play then restarts it with a new clip.
    engine::AudioSource* voice = beepSources.front();
    for (engine::AudioSource* source : beepSources) {
        if (!source->is_playing()) {
            voice = source;
            break;
        }
    }
    play(voice, beepClips);
}

void SoundController::PlayBeepDown() { play(beepDownSource, beepDownClips); }

void SoundController::PlayCrack() { play(crackSource, crackClips); }

void SoundController::PlayDribble() { play(dribbleSource, dribbleClips); }

void SoundController::VolumeChange(engine::AudioSource* source, float from, float to, float speed) {
    if (!source) return;
    start_routine(
        step_count([source, from, to](float share) { source->set_volume(from + share * (to - from)); },
                   static_cast<double>(speed) * 0.02));
}

void SoundController::VolumeChange(engine::AudioSource* source, float to, float speed) {
    // The volume is read once, at the call, and becomes the fixed start of the fade.
    if (source) VolumeChange(source, source->volume(), to, speed);
}

void SoundController::VolumeChange(engine::AudioSource* source, float to) {
    if (source) source->set_volume(to);
}

}  // namespace match3
