/*
 * Checks that a StepRun, which calls a function once per step and waits for whatever that call
 * returns, behaves like a co_await loop written out by hand. Both forms are traced beside a rival
 * routine and their notes compared, frame numbers included. The other tests end a run in various
 * ways: with no steps, from outside, from inside a step, by an error, or after waiting for another
 * routine. A frame lasts 0.02 seconds, so 0.1 seconds are five frames.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/routine/StepRun.h"
#include "frame_recorder.h"

using namespace engine;

namespace {

using Recorder = FrameRecorder;

using World = RecorderWorld;

// The waits after each step: a frame's worth, less than a frame, several frames, an uneven length.
const std::vector<double> waits{0.02, 0.001, 0.1, 0.25, 0.07};

// The yardstick for as_run: both must make the same notes and use the same waits, or comparing
// their traces means nothing.
Routine as_loop(Recorder& r) {
    r.note("before");
    for (size_t i = 0; i < waits.size(); ++i) {
        r.note("step " + std::to_string(i));
        co_await seconds(waits[i]);
    }
    r.note("after");
}

Routine as_run(Recorder& r) {
    r.note("before");
    // The step is an ordinary function, not a coroutine: it returns its wait, and the run does the
    // waiting. The last step's wait counts too, before "after" is noted.
    co_await StepRun(waits.size(), [&r](size_t i) {
        r.note("step " + std::to_string(i));
        return seconds(waits[i]);
    });
    r.note("after");
}

// Notes every tenth of a second, waiting the same lengths as the steps around it.
Routine rival(Recorder& r) {
    for (int i = 0; i < 8; ++i) {
        co_await seconds(0.1);
        r.note("rival");
    }
}

// Builds a new world per call, so both subjects start in frame 2 under equal conditions. The rival
// starts first, which makes the order within a shared frame part of the result.
std::vector<std::string> trace(Routine (*subject)(Recorder&)) {
    World world;
    world.engine.run_frames(2);
    world.recorder.start_routine(rival(world.recorder));
    world.recorder.start_routine(subject(world.recorder));
    world.engine.run_frames(60);
    return world.recorder.events;
}

// Starts a new run of three steps each time one ends, so it stops only when something ends it from
// outside.
Routine endless_run(Recorder& r) {
    for (;;) {
        co_await StepRun(3, [&r](size_t i) {
            r.note("frame " + std::to_string(i));
            return seconds(0.1);
        });
    }
}

}  // namespace

TEST(StepRun, PlaysTheSameFramesAndWaitsAsTheLoop) {
    const auto loop = trace(as_loop);
    EXPECT_EQ(trace(as_run), loop) << "same frames, and the same order against a routine waiting alongside";
    // 0.25 seconds are 12.5 frames, rounded up to 13: from 9 to 22. There step 4 comes before the
    // rival, whose wait began later, in frame 17.
    EXPECT_EQ(loop, (std::vector<std::string>{"2:before", "2:step 0", "3:step 1", "4:step 2", "7:rival",
                                              "9:step 3", "12:rival", "17:rival", "22:step 4", "22:rival",
                                              "26:after", "27:rival", "32:rival", "37:rival", "42:rival"}));
}

TEST(StepRun, ARunOfNoStepsDoesNotWait) {
    World world;
    auto body = [](Recorder& r) -> Routine {
        co_await StepRun(0, [](size_t) { return seconds(1); });
        r.note("after");
    };
    world.recorder.start_routine(body(world.recorder));
    // No frame has run yet: the routine reached its end inside start_routine.
    EXPECT_EQ(world.recorder.events, std::vector<std::string>{"0:after"});
}

TEST(StepRun, StoppingOrHidingEndsTheRunBetweenTwoSteps) {
    struct Case {
        const char* name;
        // A plain function pointer, which a lambda without captures converts to; it can also be
        // compared, as is done below to recognise the destroying case.
        void (*end)(World&, RoutineHandle&);
    };
    const Case cases[] = {
        {"stopped", [](World&, RoutineHandle& handle) { handle.stop(); }},
        {"hidden", [](World& world, RoutineHandle&) { world.object.set_active(false); }},
        {"destroyed", [](World& world, RoutineHandle&) { destroy(world.object); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        RoutineHandle handle = world.recorder.start_routine(endless_run(world.recorder));
        // Steps fall in frames 0 and 5 and the next is due in 10, so the end comes while the run
        // is waiting.
        world.engine.run_frames(6);
        // A destroyed recorder takes its notes with it; what it noted before is all it could note.
        std::vector<std::string> events = world.recorder.events;
        const bool destroys = c.end == cases[2].end;
        c.end(world, handle);
        world.engine.run_frames(30);
        // Read again where the recorder still exists, so that a note made after the end would be
        // caught.
        if (!destroys) events = world.recorder.events;
        EXPECT_EQ(events, (std::vector<std::string>{"0:frame 0", "5:frame 1"}));
        EXPECT_FALSE(handle.running());
        EXPECT_EQ(world.engine.routines().live_count(), 0u);
    }
}

TEST(StepRun, AStepThatStopsItsRoutineFinishesOnlyItself) {
    World world;
    RoutineHandle handle;
    auto body = [](Recorder& r, RoutineHandle& self) -> Routine {
        co_await StepRun(4, [&](size_t i) {
            r.note("step " + std::to_string(i));
            if (i == 1) {
                self.stop();
                r.note("rest of step 1");
            }
            // Reached even after the stop, since the step runs to its end; the wait it returns is
            // not followed by step 2.
            return next_frame();
        });
        r.note("never");
    };
    handle = world.recorder.start_routine(body(world.recorder, handle));
    world.engine.run_frames(5);
    EXPECT_EQ(world.recorder.events, (std::vector<std::string>{"0:step 0", "1:step 1", "1:rest of step 1"}));
    EXPECT_EQ(world.engine.routines().live_count(), 0u);
}

TEST(StepRun, AFailingStepIsReportedAndEndsTheRoutine) {
    // Step 0 fails inside start_routine, before any frame, and step 2 fails while frames run.
    // Either way the error must end up among the faults and not reach the caller.
    for (size_t failing : {size_t{0}, size_t{2}}) {
        SCOPED_TRACE("failing step " + std::to_string(failing));
        World world;
        auto body = [](Recorder& r, size_t bad) -> Routine {
            co_await StepRun(4, [&r, bad](size_t i) {
                if (i == bad) throw std::runtime_error("broken frame");
                r.note("step " + std::to_string(i));
                return next_frame();
            });
            r.note("never");
        };
        RoutineHandle handle = world.recorder.start_routine(body(world.recorder, failing));
        world.engine.run_frames(6);
        // The steps before the failing one each left a note: none for 0, two for 2.
        EXPECT_EQ(world.recorder.events.size(), failing);
        EXPECT_FALSE(handle.running());
        auto faults = world.engine.take_faults();
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find("broken frame"), std::string::npos);
    }
}

Routine finishes_later(Recorder& r) {
    co_await seconds(0.1);
    r.note("other done");
}

// The step refers to the routine's own copy of the handle: a class value captured by copy in a step
// of the co_await's temporary run was released twice (GCC 12), so steps capture by reference.
Routine waits_for_it_in_a_step(Recorder& r, RoutineHandle awaited) {
    co_await StepRun(2, [&r, &awaited](size_t i) {
        r.note("step " + std::to_string(i));
        // A step can choose its kind of wait as it runs: step 0 waits for the other routine, step
        // 1 for one frame.
        return i == 0 ? finished(awaited) : next_frame();
    });
    r.note("after");
}

TEST(StepRun, AStepCanWaitForAnotherRoutine) {
    World world;
    RoutineHandle other = world.recorder.start_routine(finishes_later(world.recorder));
    world.recorder.start_routine(waits_for_it_in_a_step(world.recorder, other));
    world.engine.run_frames(8);
    // The other routine ends in frame 5 and step 1 follows in that same frame; its own wait then
    // puts "after" in frame 6.
    EXPECT_EQ(world.recorder.events,
              (std::vector<std::string>{"0:step 0", "5:other done", "5:step 1", "6:after"}));
}
