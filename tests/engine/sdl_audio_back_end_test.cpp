#include <gtest/gtest.h>

#include "engine/audio/WavLength.h"
#include "engine/files/AssetPath.h"
#include "engine/sdl/SdlAudioBackEnd.h"

using namespace engine;

// The mixer opens on the dummy audio driver; the real one may be absent.
TEST(SdlAudioBackEnd, PlaysStopsAndIgnoresVoicesThatAreGone) {
    auto mixer = SdlAudioBackEnd::open();
    if (!mixer) GTEST_SKIP() << "no audio device";
    const auto file = asset_path("sounds/pop.wav");
    const AudioClip pop("pop", file, wav_length_seconds(file).value_or(0));
    ASSERT_FALSE(pop.empty());

    const VoiceId first = mixer->play(pop, 0.5f, true);
    EXPECT_NE(first, 0u);
    mixer->set_paused(first, true);
    mixer->set_volume(first, 1);
    mixer->stop(first);
    const VoiceId second = mixer->play(pop, 0.5f, true);
    EXPECT_NE(second, first);
    mixer->stop(first);  // already stopped: its channel may be the second's now
    mixer->stop(second);
    EXPECT_EQ(mixer->play(AudioClip("missing", "", 0), 1, false), 0u);
    EXPECT_EQ(mixer->play(AudioClip("broken", asset_path("no such file.wav"), 1), 1, false), 0u);
}
