/*
 * Starts clips on SDL_mixer channels and gives the caller a voice id instead of a channel number.
 * channel_voices_ ties the two together: play writes the new id over the channel's old one, and
 * later calls find the channel through channel_of, so they do nothing for a voice that has ended
 * or lost its channel. Loaded samples stay in chunks_ until the destructor, since playing channels
 * read from them.
 */
#include "engine/sdl/SdlAudioBackEnd.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int mixer_rate = 44100;
constexpr int mixer_channels = 32;  // sounds at once; a busy mixer drops the newest

int mixer_volume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlAudioBackEnd> SdlAudioBackEnd::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(mixer_rate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log(std::string("no sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackEnd> back_end(new SdlAudioBackEnd());
    // Sized by the count the mixer really gave; 0 marks a channel that has started no voice.
    back_end->channel_voices_.assign(static_cast<size_t>(Mix_AllocateChannels(mixer_channels)), 0);
    return back_end;
}

SdlAudioBackEnd::~SdlAudioBackEnd() {
    // Channels stop first because they read from the chunks, and the chunks are freed while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackEnd::samples_of(const AudioClip& clip) {
    const std::string file = clip.file().string();
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) log("sound '" + clip.name() + "' cannot be decoded: " + Mix_GetError());
    // A null from a failed load is kept too, so a broken file is tried and logged only once.
    chunks_.emplace(file, chunk);
    return chunk;
}

VoiceId SdlAudioBackEnd::play(const AudioClip& clip, float volume, bool loop) {
    if (clip.empty()) return 0;
    Mix_Chunk* chunk = samples_of(clip);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= channel_voices_.size()) return 0;
    Mix_Volume(channel, mixer_volume(volume));
    const VoiceId voice = next_voice_++;
    channel_voices_[static_cast<size_t>(channel)] = voice;
    return voice;
}

int SdlAudioBackEnd::channel_of(VoiceId voice) const {
    if (voice == 0) return -1;
    for (size_t c = 0; c < channel_voices_.size(); ++c) {
        // The id stays in its slot after the sound ends, so the mixer has to say whether it still
        // plays; a paused channel counts as playing.
        if (channel_voices_[c] == voice) return Mix_Playing(static_cast<int>(c)) ? static_cast<int>(c) : -1;
    }
    return -1;
}

void SdlAudioBackEnd::set_volume(VoiceId voice, float volume) {
    if (int channel = channel_of(voice); channel >= 0) Mix_Volume(channel, mixer_volume(volume));
}

void SdlAudioBackEnd::set_paused(VoiceId voice, bool paused) {
    const int channel = channel_of(voice);
    if (channel < 0) return;
    if (paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

void SdlAudioBackEnd::stop(VoiceId voice) {
    if (int channel = channel_of(voice); channel >= 0) Mix_HaltChannel(channel);
}

}  // namespace engine
