/*
 * Compares routines started as lasting with plain ones while their object is hidden, shown,
 * stopped or destroyed. Each test counts the ticks of an endless routine that wakes every 0.1
 * seconds, which is five frames, so ten frames make two ticks. The live count of the engine shows
 * whether anything was left running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

using namespace engine;

namespace {

struct Ticker : Component {
    int lasting_ticks = 0;
    int plain_ticks = 0;
};

// Never returns by itself, so only its owner or its handle can end it. The counter is held by
// reference and must outlive the routine.
Routine tick(int& count) {
    for (;;) {
        co_await seconds(0.1);
        ++count;
    }
}

struct LastingRoutineTest : ::testing::Test {
    Engine engine;
    GameObject& object = engine.create_object("pet");
    Ticker& ticker = object.add_component<Ticker>();
};

}  // namespace

TEST_F(LastingRoutineTest, GoesOnWhileTheObjectIsHiddenWhereAPlainOneEnds) {
    RoutineHandle lasting = ticker.start_lasting_routine(tick(ticker.lasting_ticks));
    RoutineHandle plain = ticker.start_routine(tick(ticker.plain_ticks));
    engine.run_frames(10);
    object.set_active(false);
    engine.run_frames(20);
    // Thirty frames give six ticks to the lasting routine, while the plain one stops at the two it
    // had when the object was hidden.
    EXPECT_EQ(ticker.lasting_ticks, 6);
    EXPECT_EQ(ticker.plain_ticks, 2);
    EXPECT_TRUE(lasting.running());
    EXPECT_FALSE(plain.running());
    object.set_active(true);
    engine.run_frames(10);
    EXPECT_EQ(ticker.lasting_ticks, 8) << "shown again it keeps its pace";
}

TEST_F(LastingRoutineTest, CanStartWhileTheObjectIsHidden) {
    object.set_active(false);
    // A plain start on a hidden object gives a handle that tests false.
    EXPECT_FALSE(ticker.start_routine(tick(ticker.plain_ticks)));
    RoutineHandle lasting = ticker.start_lasting_routine(tick(ticker.lasting_ticks));
    engine.run_frames(10);
    EXPECT_EQ(ticker.lasting_ticks, 2);
    EXPECT_TRUE(lasting.running());
}

TEST_F(LastingRoutineTest, WhatItAwaitsGoesOnWithIt) {
    auto outer = [](Ticker& t) -> Routine { co_await tick(t.lasting_ticks); };
    RoutineHandle lasting = ticker.start_lasting_routine(outer(ticker));
    object.set_active(false);
    engine.run_frames(10);
    EXPECT_EQ(ticker.lasting_ticks, 2);
    // The outer routine and the one it awaits count separately, yet stopping the outer one ends
    // both.
    EXPECT_EQ(engine.routines().live_count(), 2u);
    lasting.stop();
    EXPECT_EQ(engine.routines().live_count(), 0u);
}

TEST(LastingRoutine, EndsWhenStoppedOrWhenItsComponentGoes) {
    struct Case {
        const char* name;
        void (*end)(GameObject&, Ticker&, RoutineHandle&);
    };
    const Case cases[] = {
        {"stopped", [](GameObject&, Ticker&, RoutineHandle& handle) { handle.stop(); }},
        {"all stopped", [](GameObject&, Ticker& ticker, RoutineHandle&) { ticker.stop_all_routines(); }},
        {"object destroyed", [](GameObject& object, Ticker&, RoutineHandle&) { destroy(object); }},
        {"destroyed while hidden",
         [](GameObject& object, Ticker&, RoutineHandle&) {
             object.set_active(false);
             destroy(object);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        GameObject& object = engine.create_object("pet");
        Ticker& ticker = object.add_component<Ticker>();
        // Kept outside the component so that it can still be read after the object is destroyed.
        int ticks = 0;
        RoutineHandle handle = ticker.start_lasting_routine(tick(ticks));
        engine.run_frames(10);
        c.end(object, ticker, handle);
        // Were the routine still alive, these frames would bring the count to 6.
        engine.run_frames(20);
        EXPECT_EQ(ticks, 2);
        EXPECT_FALSE(handle.running());
        EXPECT_EQ(engine.routines().live_count(), 0u);
    }
}
