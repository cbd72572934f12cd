// cancel_when: a routine, with a run of steps and a routine it awaits, ended at the first wait after
// which its condition holds, never before its first step, and its awaiter told whether it was ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/routine/StepRun.h"
#include "frame_recorder.h"

using namespace engine;

namespace {

struct CancelWhenTest : ::testing::Test, RecorderWorld {
    bool stop_now = false;
};

// Steps "a0" ... a frame apart, the third one played as a run of steps, the fifth in a routine of its
// own, so that the condition meets each kind of wait.
Routine steps(FrameRecorder& r) {
    r.note("a0");
    co_await next_frame();
    r.note("a1");
    co_await seconds(0.02);
    co_await StepRun(1, [&r](size_t) {
        r.note("a2");
        return next_frame();
    });
    r.note("a3");
    co_await next_frame();
    auto inner = [](FrameRecorder& rec) -> Routine {
        rec.note("a4");
        co_await next_frame();
        rec.note("a5");
    };
    co_await inner(r);
}

Routine watched(FrameRecorder& r, const bool& stop_now) {
    const bool ended = co_await cancel_when([&stop_now] { return stop_now; }, steps(r));
    r.note(ended ? "ended" : "ran out");
}

TEST_F(CancelWhenTest, EndsTheRoutineAtTheFirstWaitAfterWhichTheConditionHolds) {
    // The frame the condition turns true in (before the routines resume) and what is noted.
    struct Case {
        int true_at;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {-1, {"0:a0", "1:a1", "2:a2", "3:a3", "4:a4", "5:a5", "5:ran out"}},
        {0, {"0:a0", "1:ended"}},  // true from the start: the first step still plays
        {2, {"0:a0", "1:a1", "2:ended"}},
        {3, {"0:a0", "1:a1", "2:a2", "3:ended"}},                  // inside the run of steps
        {5, {"0:a0", "1:a1", "2:a2", "3:a3", "4:a4", "5:ended"}},  // inside the awaited routine
    };
    for (const Case& c : cases) {
        RecorderWorld world;
        bool stop_now = c.true_at == 0;
        world.recorder.start_routine(watched(world.recorder, stop_now));
        for (int frame = 1; frame <= 8; ++frame) {
            if (frame == c.true_at) stop_now = true;
            world.engine.run_frames(1);
        }
        EXPECT_EQ(world.recorder.events, c.events) << "true at " << c.true_at;
        EXPECT_EQ(world.engine.routines().live_count(), 0u) << "true at " << c.true_at;
    }
}

TEST_F(CancelWhenTest, AnOuterConditionEndsTheInnerOneAndStoppingTheAwaiterEndsBoth) {
    bool outer_stop = false;
    auto nested = [&](FrameRecorder& r) -> Routine {
        const bool ended = co_await cancel_when([] { return false; }, steps(r));
        r.note(ended ? "inner ended" : "inner ran out");
    };
    auto outer = [&](FrameRecorder& r) -> Routine {
        const bool ended = co_await cancel_when([&] { return outer_stop; }, nested(r));
        r.note(ended ? "outer ended" : "outer ran out");
    };
    recorder.start_routine(outer(recorder));
    engine.run_frames(1);
    outer_stop = true;
    engine.run_frames(3);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"0:a0", "1:a1", "2:outer ended"}));

    recorder.events.clear();
    RoutineHandle handle = recorder.start_routine(watched(recorder, stop_now));
    engine.run_frames(1);
    handle.stop();
    engine.run_frames(5);
    EXPECT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(engine.routines().live_count(), 0u);
}

}  // namespace
