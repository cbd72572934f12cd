/*
 * Checks in which frame, and in what order, a routine goes on after each kind of wait, and what
 * ends it. The bodies are coroutines that note events on a recorder; the recorder puts the frame
 * number before each note, so comparing one list checks timing and order together. Starting a
 * routine runs it up to its first wait at once, and run_frames then moves it on. The expected
 * numbers rest on frames of 0.02 seconds, so half a second is 25 frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/routine/Later.h"
#include "frame_recorder.h"

using namespace engine;

namespace {

using Recorder = FrameRecorder;

// The engine, the object and its recorder come from RecorderWorld. A new fixture is built for each
// test, so frames count from 0 again and no routine is carried over.
struct RoutineTest : ::testing::Test, RecorderWorld {};

}  // namespace

TEST_F(RoutineTest, StartsInTheCallersFrameAndWaitsWholeFrames) {
    // The recorder is a parameter, not a capture: a coroutine keeps its parameters in its own
    // frame, but reaches captures through the lambda object, which must then outlive it.
    auto body = [](Recorder& r) -> Routine {
        r.note("begin");
        co_await seconds(0.5);
        r.note("half");
        co_await seconds(0.001);  // shorter than a frame: one frame
        r.note("tiny");
        co_await next_frame();
        r.note("next");
    };
    engine.run_frames(3);
    recorder.start_routine(body(recorder));
    EXPECT_EQ(recorder.events, std::vector<std::string>{"3:begin"});
    engine.run_frames(40);
    // Begun in frame 3, 0.5 seconds take 25 frames and end in 28; the two short waits cost one
    // frame apiece, 29 and 30.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"3:begin", "28:half", "29:tiny", "30:next"}));
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    auto scaled = [](Recorder& r) -> Routine {
        co_await seconds(1.0);
        r.note("scaled");
    };
    auto real = [](Recorder& r) -> Routine {
        co_await real_seconds(1.0);
        r.note("real");
    };
    // At half speed a frame adds 0.01 scaled seconds, so the scaled second takes 100 frames and
    // the real one still 50.
    engine.clock().set_time_scale(0.5f);
    recorder.start_routine(scaled(recorder));
    recorder.start_routine(real(recorder));
    engine.run_frames(120);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"50:real", "100:scaled"}));
}

TEST_F(RoutineTest, StoppingFromInsideFinishesTheCurrentStepOnly) {
    RoutineHandle handle;
    // The handle comes by reference because step 1 runs inside start_routine, before the handle is
    // assigned. By frame 1, when the body calls stop on it, it is set.
    auto body = [](Recorder& r, RoutineHandle& self) -> Routine {
        r.note("step 1");
        co_await next_frame();
        self.stop();
        r.note("rest of step 2");
        co_await next_frame();
        r.note("never");
    };
    handle = recorder.start_routine(body(recorder, handle));
    engine.run_frames(5);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"0:step 1", "1:rest of step 2"}));
    EXPECT_TRUE(handle) << "a handle stays set until the game clears it";
    EXPECT_FALSE(handle.running());
    EXPECT_EQ(engine.routines().live_count(), 0u);
}

TEST_F(RoutineTest, HidingTheObjectEndsItsRoutinesForGood) {
    auto loop = [](Recorder& r) -> Routine {
        for (;;) {
            co_await seconds(0.1);
            r.note("tick");
        }
    };
    auto handle = recorder.start_routine(loop(recorder));
    engine.run_frames(10);
    ASSERT_EQ(recorder.events.size(), 2u);
    // Both calls fall between two frames, so the routine has to end at the hiding itself; a look
    // at the object in the next frame would find it shown.
    object.set_active(false);
    object.set_active(true);
    engine.run_frames(20);
    EXPECT_EQ(recorder.events.size(), 2u);
    EXPECT_FALSE(handle.running());
    EXPECT_TRUE(recorder.start_routine(loop(recorder)).running()) << "shown again, it can start new ones";
}

TEST_F(RoutineTest, AwaitsOtherRoutinesConditionsAndEndOfFrame) {
    bool ready = false;
    auto inner = [](Recorder& r) -> Routine {
        co_await seconds(0.04);
        r.note("inner done");
    };
    // This lambda does capture, so the local outer has to stay alive for as long as the routine
    // runs.
    auto outer = [&](Recorder& r) -> Routine {
        co_await inner(r);
        r.note("after inner");
        co_await until([&] { return ready; });
        r.note("condition");
        co_await end_of_frame();
        r.note("end of frame");
    };
    recorder.start_routine(outer(recorder));
    engine.run_frames(5);
    // Set after frame 5, the flag is seen in frame 6. The end of that same frame then follows,
    // without a further frame of waiting.
    ready = true;
    engine.run_frames(1);
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"2:inner done", "2:after inner", "6:condition", "6:end of frame"}));
}

TEST_F(RoutineTest, ResumesInTheOrderTheWaitsBegan) {
    auto waiter = [](Recorder& r, std::string name, double s) -> Routine {
        co_await seconds(s);
        r.note(name);
    };
    recorder.start_routine(waiter(recorder, "b", 0.1));
    recorder.start_routine(waiter(recorder, "a", 0.1));
    recorder.start_routine(waiter(recorder, "c", 0.05));
    engine.run_frames(6);
    // 0.05 seconds are two and a half frames, rounded up to 3. The others are both due in frame 5,
    // where b goes first because it began waiting first.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"3:c", "5:b", "5:a"}));
}

TEST_F(RoutineTest, AnEscapingErrorIsReportedAndTheGameGoesOn) {
    auto failing = [](Recorder& r) -> Routine {
        co_await next_frame();
        r.note("about to fail");
        throw std::runtime_error("broken rule");
    };
    recorder.start_routine(failing(recorder));
    engine.run_frames(3);
    // The error does not come out of run_frames; it is kept as a fault until it is taken here.
    auto faults = engine.take_faults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("broken rule"), std::string::npos);
}

TEST_F(RoutineTest, StoppingARoutineEndsTheRoutineItAwaitsToo) {
    auto frames = [](Recorder& r) -> Routine {
        for (int i = 0;; ++i) {
            r.note("frame " + std::to_string(i));
            co_await seconds(0.1);
        }
    };
    auto set = [&](Recorder& r) -> Routine {
        for (;;) co_await frames(r);
    };
    auto handle = recorder.start_routine(set(recorder));
    engine.run_frames(6);
    handle.stop();
    // Counted before another frame runs: the stop has already ended the inner routine too, which
    // was waiting for frame 10.
    EXPECT_EQ(engine.routines().live_count(), 0u);
    engine.run_frames(20);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"0:frame 0", "5:frame 1"}));
}

// A slot filled later: an awaiting routine goes on in the frame it is filled, takes the value, and one
// whose object went away meanwhile is not resumed; a value awaited once filled does not wait at all.
TEST_F(RoutineTest, ASlotFilledLaterResumesItsAwaiterWithTheValue) {
    // The slot is passed by value, yet filling the test's copy reaches the routine's: copies share
    // one slot.
    auto body = [](Recorder& r, Later<std::string> answer) -> Routine {
        r.note("asked");
        const std::string value = co_await answer;
        r.note("got " + value);
        r.note("again " + co_await answer);
    };
    Later<std::string> answer;
    recorder.start_routine(body(recorder, answer));
    engine.run_frames(3);
    answer.fill("yes");
    // The first value stays; a second fill changes nothing.
    answer.fill("ignored");
    engine.run_frames(2);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"0:asked", "4:got yes", "4:again yes"}));

    auto hidden = [](Recorder& r, Later<std::string> answer) -> Routine {
        r.note("late " + co_await answer);
    };
    Later<std::string> never_heard;
    recorder.start_routine(hidden(recorder, never_heard));
    recorder.game_object().set_active(false);
    never_heard.fill("nobody");
    engine.run_frames(2);
    // Still the three notes of the first half: the hidden routine added none.
    EXPECT_EQ(recorder.events.size(), 3u);

    std::vector<std::string> called;
    never_heard.then([&](const std::string& value) { called.push_back(value); });
    EXPECT_EQ(called, std::vector<std::string>{"nobody"}) << "a callback on a filled slot runs at once";
}
