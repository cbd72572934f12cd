/*
 * Plays sounds through a back end that only records what it is told, then compares that record
 * with the expected calls. Sources hang on one speaker object, and time passes only when a test
 * runs frames of 0.02 seconds. So the tests can tell apart what a source reports about itself and
 * what reached the back end: a sound that runs out leaves no record, while a stopped one does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackEnd.h"

using namespace engine;
using Action = AudioRecord::Action;

namespace {

// The engine member is built before the constructor body runs, which lets audio() be called there.
struct AudioTest : ::testing::Test {
    AudioTest() {
        auto back_end = std::make_unique<NullAudioBackEnd>();
        // The pointer is taken before the move. Moving the unique_ptr hands over ownership but
        // leaves the object where it is, so the pointer stays good while the audio system keeps
        // this back end.
        recorded = back_end.get();
        audio().set_back_end(std::move(back_end));
    }
    std::vector<AudioRecord> records() const {
        return {recorded->records().begin(), recorded->records().end()};
    }

    Engine engine;
    NullAudioBackEnd* recorded = nullptr;
    // A tenth of a second: five frames.
    AudioClip beep{"beep", "beep.wav", 0.1};
    GameObject& speaker = engine.create_object("speaker");
};

}  // namespace

TEST_F(AudioTest, ClipsComeFromTheSoundFolderAndAMissingOneIsEmptyAndLoggedOnce) {
    // Drains what start-up logged, so that the count below sees only lines from the two failed
    // lookups.
    engine.log().take_new_lines();
    const AudioClip click = audio().clip("click");
    EXPECT_FALSE(click.empty());
    EXPECT_EQ(click.name(), "click");
    EXPECT_NEAR(click.length(), 0.03, 0.001);

    const AudioClip missing = audio().clip("no such sound");
    EXPECT_TRUE(audio().clip("no such sound").empty());
    EXPECT_EQ(missing.name(), "no such sound");
    EXPECT_EQ(missing.length(), 0);
    auto lines = engine.log().take_new_lines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.find("no such sound") != std::string::npos; }),
        1);
}

TEST_F(AudioTest, PlaysForTheClipsLengthOrUntilStoppedWhenLooping) {
    struct Case {
        bool loop;
        int frames;
        bool playing;
    };
    // With a clip of 0.1 seconds, four frames make 0.08 and it still sounds, five make 0.1 and it
    // is over. Looping, it outlasts 500 frames, a hundred times its length.
    for (Case c : {Case{false, 4, true}, Case{false, 5, false}, Case{true, 500, true}}) {
        auto& source = speaker.add_component<AudioSource>(beep, 0.5f, c.loop);
        source.play();
        engine.run_frames(c.frames);
        EXPECT_EQ(source.is_playing(), c.playing) << "loop " << c.loop << ", " << c.frames << " frames";
        source.stop();
        EXPECT_FALSE(source.is_playing());
    }
    // A sound that has run out ended by itself: stopping it tells the back end nothing.
    EXPECT_EQ(records(), (std::vector<AudioRecord>{{Action::play, "beep", 0.5f, false},
                                                   {Action::stop, "beep", 0.5f, false},
                                                   {Action::play, "beep", 0.5f, false},
                                                   {Action::play, "beep", 0.5f, true},
                                                   {Action::stop, "beep", 0.5f, true}}));
}

TEST_F(AudioTest, SoundIgnoresTheTimeScaleButHoldsWhileTheAppIsAway) {
    auto& source = speaker.add_component<AudioSource>(beep);
    // At scale 0 game time stands still, yet the five frames still use up the clip.
    engine.clock().set_time_scale(0);
    source.play();
    engine.run_frames(5);
    EXPECT_FALSE(source.is_playing());

    source.play();
    engine.run_frames(2);
    engine.set_application_paused(true);
    // Twenty frames are 0.4 seconds, four times the clip, so it would be over if the pause did not
    // hold it. Two frames before and two after make 0.08 seconds, and the single step that follows
    // reaches 0.1.
    engine.run_frames(20);
    engine.set_application_paused(false);
    engine.run_frames(2);
    EXPECT_TRUE(source.is_playing());
    engine.step();
    EXPECT_FALSE(source.is_playing());
    auto actions = records();
    // Two plays, a pause and a resume: the first sound ended by itself and added nothing. The size
    // is asserted so that the indexing below stays in range.
    ASSERT_EQ(actions.size(), 4u);
    EXPECT_EQ(actions[2].action, Action::pause);
    EXPECT_EQ(actions[3].action, Action::resume);
}

TEST_F(AudioTest, HidingOrDestroyingStopsItAndShowingAgainReplaysOnlyWhenAsked) {
    // It loops, so any end seen in this test comes from hiding or destroying and not from the clip
    // running out.
    auto& source = speaker.add_component<AudioSource>(beep, 1, true);
    source.play();
    speaker.set_active(false);
    EXPECT_FALSE(source.is_playing());
    source.play();  // a hidden source stays silent
    speaker.set_active(true);
    EXPECT_FALSE(source.is_playing());

    source.play_on_enable = true;
    speaker.set_active(false);
    speaker.set_active(true);
    EXPECT_TRUE(source.is_playing());
    engine.destroy(speaker);
    // Destruction waits for the end of the frame, so the last stop is recorded only after this
    // step.
    engine.step();
    auto actions = records();
    std::vector<Action> kinds;
    for (auto& r : actions) kinds.push_back(r.action);
    EXPECT_EQ(kinds, (std::vector<Action>{Action::play, Action::stop, Action::play, Action::stop}));
}

TEST_F(AudioTest, VolumeIsClampedAndReachesAPlayingSound) {
    auto& source = speaker.add_component<AudioSource>(beep, 3.0f, true);
    EXPECT_EQ(source.volume(), 1.0f);
    source.set_volume(0.25f);  // not playing yet: nothing to tell
    source.play();
    source.set_volume(-1);
    EXPECT_EQ(records(), (std::vector<AudioRecord>{{Action::play, "beep", 0.25f, true},
                                                   {Action::set_volume, "beep", 0.0f, true}}));

    // A clip of no length has nothing to play, so play() leaves the source silent and the record
    // at its two entries.
    auto& silent = speaker.add_component<AudioSource>(AudioClip("gone", "", 0));
    silent.play();
    EXPECT_FALSE(silent.is_playing());
    EXPECT_EQ(records().size(), 2u);
}

TEST_F(AudioTest, TheListenerVolumeScalesWhatPlaysNowAndWhatStartsAfterIt) {
    auto& source = speaker.add_component<AudioSource>(beep, 0.8f, true);
    // What reaches the back end is source volume times listener volume: 0.8 * 0.5 = 0.4 at the
    // start, then 0.6 * 0.5 = 0.3. The listener's 2 is clamped to 1, which gives 0.6, and the last
    // change gives 0.4.
    audio().set_listener_volume(0.5f);
    source.play();
    source.set_volume(0.6f);
    audio().set_listener_volume(2);
    EXPECT_EQ(audio().listener_volume(), 1.0f);
    source.set_volume(0.4f);
    // A sound that has ended, and one whose object is gone, hear no more of it.
    auto& short_one = speaker.add_component<AudioSource>(beep, 1.0f);
    short_one.play();
    GameObject& other = engine.create_object("other");
    other.add_component<AudioSource>(beep, 1.0f, true).play();
    engine.destroy(other);
    // Ten frames are twice the length of the short sound, and the other object is destroyed within
    // them. Only the looping source is left to hear the listener go to 0.
    engine.run_frames(10);
    audio().set_listener_volume(0);
    EXPECT_EQ(records(), (std::vector<AudioRecord>{{Action::play, "beep", 0.4f, true},
                                                   {Action::set_volume, "beep", 0.3f, true},
                                                   {Action::set_volume, "beep", 0.6f, true},
                                                   {Action::set_volume, "beep", 0.4f, true},
                                                   {Action::play, "beep", 1.0f, false},
                                                   {Action::play, "beep", 1.0f, true},
                                                   {Action::stop, "beep", 1.0f, true},
                                                   {Action::set_volume, "beep", 0.0f, true}}));
}
