/*
 * Checks the easing curves by themselves, then the tweens that move, scale, fade and recolour an
 * object while an engine steps frames of 0.02 s. A table of tween kinds, each paired with a reader
 * of its value, lets one test hold them all to the same frame-by-frame sequence. The others cover
 * the clock's time scale, routines that wait for a tween, and tweens cut short. The worlds supply
 * the engine, an object and a recorder for routines and events.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "frame_recorder.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    float half;  // the share of the way at half the time
};

// The end is compared exactly because some curves only come near it. The out_expo value at half
// time fits 1 - 2^(-10t), which alone gives about 0.999 at t = 1. Times past the end must hold at
// 1 too.
TEST(Ease, EveryCurveRunsFromNothingToExactlyTheWholeWay) {
    const std::vector<EaseCase> cases{
        {Ease::linear, 0.5f},         {Ease::out_quad, 0.75f},    {Ease::out_sine, 0.70710678f},
        {Ease::in_out_sine, 0.5f},    {Ease::out_expo, 0.96875f}, {Ease::out_bounce, 0.765625f},
        {Ease::out_back, 1.0876975f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_FLOAT_EQ(eased(c.ease, 0), 0);
        EXPECT_NEAR(eased(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_EQ(eased(c.ease, 1), 1.0f);
        EXPECT_EQ(eased(c.ease, 1.5f), 1.0f);
    }
    // The bounce touches the ground between its hops; the back curve overshoots before it settles.
    EXPECT_NEAR(eased(Ease::out_bounce, 1 / 2.75f), 1.0f, 1e-5f);
    EXPECT_GT(eased(Ease::out_back, 0.8f), 1.0f);
}

// One tween of each kind, its value read back as one number: where it is along its way from 0 to 10.
struct Kind {
    std::string name;
    std::function<RoutineHandle(GameObject&, Tweens::Done)> start;
    std::function<float(GameObject&)> value;
};

// All kinds run linearly to 10 in 0.2 s, so the test needs a single list of expected values. The
// move also changes y, but only x is read back.
const std::vector<Kind> kinds{
    {"move",
     [](GameObject& o, Tweens::Done d) {
         return tweens(o).move({10, 20, 0}, 0.2, Ease::linear, d);
     },
     [](GameObject& o) { return o.local_position().x; }},
    {"scale", [](GameObject& o, Tweens::Done d) { return tweens(o).scale(10, 0.2, Ease::linear, d); },
     [](GameObject& o) { return o.local_scale().y; }},
    {"alpha", [](GameObject& o, Tweens::Done d) { return tweens(o).alpha(10, 0.2, Ease::linear, d); },
     [](GameObject& o) { return o.get_component<Image>()->color.a; }},
    {"colour",
     [](GameObject& o, Tweens::Done d) {
         return tweens(o).colour({10, 0, 0, 0}, 0.2, Ease::linear, d);
     },
     [](GameObject& o) { return o.get_component<Image>()->color.r; }},
};

// Every value the kinds read must start at 0, hence the zero scale and the clear colour. The image
// has to be there before a fade or recolour starts.
struct TweenWorld : RecorderWorld {
    TweenWorld() {
        object.set_local_position({0, 0, 0});
        object.set_local_scale(0);
        object.add_component<Image>().color = {0, 0, 0, 0};
    }
};

TEST(Tween, EachKindStepsEveryFrameAndLandsWithAWaitOfItsLength) {
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        TweenWorld world;
        std::vector<float> seen;
        int completed = 0;
        kind.start(world.object, [&] { ++completed; });
        // The routine outlives this statement, and with it the lambda object, so captures would
        // dangle. Parameters are kept in the coroutine's frame, and what they refer to lives until
        // the loop's end.
        world.recorder.start_routine([](TweenWorld& w, const Kind& k, std::vector<float>& seen) -> Routine {
            co_await seconds(0.2);
            seen.push_back(k.value(w.object));
        }(world, kind, seen));
        // Each pass reads the value before stepping, which gives 12 readings. The routine adds its
        // own during the tenth step, between the readings of 9 and 10, making 13 in all.
        for (int frame = 0; frame < 12; ++frame) {
            seen.push_back(kind.value(world.object));
            world.engine.step();
        }
        // Ten frames of 0.02 s: a tenth of the way each, the wait's view already at the end.
        const std::vector<float> expected{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10};
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4f) << "at " << i;
        EXPECT_EQ(kind.value(world.object), 10.0f);
        EXPECT_EQ(completed, 1);
    }
}

TEST(Tween, FollowsItsCurveAndTheScaledClock) {
    TweenWorld world;
    world.engine.clock().set_time_scale(0.5f);
    tweens(world.object).move({100, 0, 0}, 0.2, Ease::out_quad);
    // Ten frames at half speed are 0.1 s of the 0.2. The curve is then at 0.75 of its way, so x is
    // 75. The pause adds nothing, and five frames at full speed supply the missing 0.1 s.
    world.engine.run_frames(10);  // half the time at half speed
    EXPECT_NEAR(world.object.local_position().x, 75, 1e-3f);
    world.engine.clock().set_time_scale(0);
    world.engine.run_frames(50);
    EXPECT_NEAR(world.object.local_position().x, 75, 1e-3f);
    world.engine.clock().set_time_scale(1);
    world.engine.run_frames(5);
    EXPECT_EQ(world.object.local_position().x, 100.0f);
}

TEST(Tween, AnAwaitingRoutineGoesOnInTheFrameItLands) {
    TweenWorld world;
    world.recorder.start_routine([](TweenWorld& w) -> Routine {
        w.recorder.note("begin");
        co_await finished(tweens(w.object).scale(1, 0.3, Ease::in_out_sine));
        w.recorder.note("landed at " + std::to_string(w.object.local_scale().x));
        // A tween of no length has landed by the time it is awaited, so the routine goes on within
        // frame 15.
        co_await finished(tweens(w.object).scale(2, 0, Ease::out_back));
        w.recorder.note("no length: " + std::to_string(w.object.local_scale().x));
    }(world));
    world.engine.run_frames(20);
    EXPECT_EQ(world.recorder.events,
              (std::vector<std::string>{"0:begin", "15:landed at 1.000000", "15:no length: 2.000000"}));
}

TEST(Tween, EndsWithItsObjectWhereItStands) {
    TweenWorld world;
    int completed = 0;
    tweens(world.object).move({10, 0, 0}, 0.2, Ease::linear, [&] { ++completed; });
    auto other = tweens(world.object).alpha(10, 0.2, Ease::linear, [&] { ++completed; });
    world.engine.run_frames(3);
    // Three frames of ten have taken x to 3. Hiding the object ends both tweens there, without a
    // jump to the target and without their completion calls.
    world.object.set_active(false);
    world.engine.run_frames(20);
    EXPECT_NEAR(world.object.local_position().x, 3, 1e-4f);
    EXPECT_FALSE(other.running());
    EXPECT_EQ(completed, 0);

    // Hidden, nothing starts; shown again, a stopped tween and one killed with the rest stay put too.
    EXPECT_FALSE(tweens(world.object).scale(5, 0.2, Ease::linear).running());
    world.object.set_active(true);
    auto stopped = tweens(world.object).scale(5, 0.2, Ease::linear, [&] { ++completed; });
    tweens(world.object).move({0, 0, 0}, 0.2, Ease::linear, [&] { ++completed; });
    world.engine.run_frames(2);
    // Two frames of ten have taken the scale from 0 to 1 and x from 3 down to 2.4. One tween is
    // ended through its handle and the other with the object's remaining tweens; neither may move
    // on or report completion.
    stopped.stop();
    tweens(world.object).kill_all();
    world.engine.run_frames(20);
    EXPECT_NEAR(world.object.local_scale().x, 1, 1e-4f);
    EXPECT_NEAR(world.object.local_position().x, 2.4f, 1e-4f);
    EXPECT_EQ(completed, 0);
}

TEST(Tween, FadingAnObjectWithoutAGraphicIsAFault) {
    // The plain recorder world's object has no image. The throw must come from the call itself, as
    // no frame is ever stepped here.
    RecorderWorld world;
    EXPECT_THROW(tweens(world.object).alpha(0, 0.2, Ease::linear), std::logic_error);
    EXPECT_THROW(tweens(world.object).colour({}, 0.2, Ease::linear), std::logic_error);
}

}  // namespace
