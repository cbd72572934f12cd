/*
 * Tracks a sound's progress by arithmetic on the engine's real clock: play() stamps a start,
 * pauses are summed, and is_playing() compares the rest with the clip's length. The back end is
 * told of changes through voice_ but not asked whether a voice has ended. Starting also registers
 * the source with the AudioSystem, which calls back when the listener volume changes.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

namespace {
int64_t now_us() { return Engine::current().clock().real_us(); }
}  // namespace

AudioSource::AudioSource(AudioClip sound, float volume, bool looping)
    : clip(std::move(sound)), loop(looping) {
    set_volume(volume);
}

void AudioSource::set_volume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    volume_ = volume;
    apply_listener_volume();
}

void AudioSource::apply_listener_volume() {
    if (is_playing()) audio().back_end().set_volume(voice_, volume_ * audio().listener_volume());
}

void AudioSource::play() {
    // Comes before the check below, so a source that cannot start still drops its old sound.
    stop();
    if (!is_active_and_enabled() || clip.empty()) return;
    started_ = true;
    paused_ = false;
    // Copied, so that changing clip or loop later leaves the running sound's end alone.
    length_ = clip.length();
    looping_ = loop;
    start_us_ = now_us();
    paused_total_us_ = 0;
    voice_ = audio().back_end().play(clip, volume_ * audio().listener_volume(), looping_);
    audio().note_started(*this);
}

void AudioSource::stop() {
    if (is_playing()) audio().back_end().stop(voice_);
    started_ = false;
    voice_ = 0;
}

int64_t AudioSource::played_us() const {
    // Started at 1 s and held from 3 s to 5 s, a sound at 6 s has played 6 - 1 - 2 = 3 s.
    const int64_t held = paused_ ? now_us() - paused_since_us_ : 0;
    return now_us() - start_us_ - paused_total_us_ - held;
}

bool AudioSource::is_playing() const {
    if (!started_) return false;
    return looping_ || played_us() < std::llround(length_ * 1e6);
}

void AudioSource::on_enable() {
    if (play_on_enable) play();
}

void AudioSource::on_disable() { stop(); }

void AudioSource::on_destroy() { stop(); }

void AudioSource::on_application_pause(bool paused) {
    // A repeated pause must not move paused_since_us_, or the time already held would count as
    // played.
    if (paused == paused_ || !is_playing()) return;
    if (paused) {
        paused_since_us_ = now_us();
    } else {
        paused_total_us_ += now_us() - paused_since_us_;
    }
    paused_ = paused;
    audio().back_end().set_paused(voice_, paused);
}

}  // namespace engine
