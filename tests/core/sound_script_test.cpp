/*
 * Plays a clip through sound_script and finds the resulting object by the name it was given. A
 * sound that is switched off creates no object.
 */
#include "core/sound_script.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "service_fixture.h"

namespace {

class SoundTest : public ServiceTest {
  protected:
    engine::AudioClip buzz = engine::audio().clip("buzz");
};

}  // namespace

// "bgm" looks only at logo::bgm, and other kinds such as "voice" look only at logo::sound.
TEST_F(SoundTest, MusicFollowsTheMusicSettingAndEveryOtherKindTheSoundSetting) {
    const struct {
        bool bgm, sound;
        const char* kind;
        bool plays;
    } cases[] = {
        {true, true, "bgm", true},    {false, true, "bgm", false},   {true, false, "bgm", true},
        {true, true, "sound", true},  {true, false, "sound", false}, {false, true, "sound", true},
        {false, true, "voice", true}, {true, false, "voice", false},
    };
    for (const auto& c : cases) {
        logo::bgm = c.bgm;
        logo::sound = c.sound;
        sound_script::PlayAudioClip(buzz, "played", c.kind, 0.5f, true);
        engine::GameObject* played = engine.find("played");
        EXPECT_EQ(played != nullptr, c.plays) << c.bgm << c.sound << c.kind;
        if (played) {
            // The clip loops, so it would still be there and be mistaken for the next case's
            // sound. The step completes the removal.
            engine.destroy(*played);
            engine.step();
        }
    }
}

TEST_F(SoundTest, AOneShotLeavesWithItsClipAndALoopStaysUntilDestroyedByName) {
    ASSERT_GT(buzz.length(), 0.0);
    sound_script::PlayAudioClip(buzz, "buzz", "sound", 1.0f, false);
    sound_script::PlayAudioClip(buzz, "background_2", "bgm", 0.4f, true);
    ASSERT_TRUE(shown("buzz"));
    // The extra 0.05 seconds lets the one-shot finish and its object go.
    engine.run_seconds(buzz.length() + 0.05);
    EXPECT_FALSE(shown("buzz"));
    engine.run_seconds(60);
    ASSERT_TRUE(shown("background_2"));
    EXPECT_TRUE(engine.find("background_2")->get_component<engine::AudioSource>()->is_playing());
}
