// The four needs tick once a second at the rates of the pet's activity, and stay within 0 to 1.
#include <vector>

#include "core/logo.h"
#include "pet_room.h"

namespace {

struct Needs {
    float hungry, energy, feel, dirty;
};

Needs dog_needs() { return {logo::hungry, logo::energy, logo::feel, logo::dirty}; }

struct TickCase {
    const char* activity;
    float start_energy;
    Needs per_second;
};

}  // namespace

class NeedTickTest : public PetRoomTest, public testing::WithParamInterface<TickCase> {};

TEST_P(NeedTickTest, TicksAtTheRatesOfTheActivity) {
    const TickCase& c = GetParam();
    logo::energy = c.start_energy;
    build();
    if (c.start_energy >= 0.6f) {
        engine.random().queue_next(1);  // the need looked at: energy, high enough to idle
        engine.random().queue_next(0);  // the idle: lying down
    }
    start_room();
    ASSERT_EQ(Dog::dog_status.get(), c.activity);
    const Needs before = dog_needs();
    seconds(10.5);
    const Needs after = dog_needs();
    EXPECT_NEAR(after.hungry - before.hungry, 10 * c.per_second.hungry, 1e-5f);
    EXPECT_NEAR(after.energy - before.energy, 10 * c.per_second.energy, 1e-5f);
    EXPECT_NEAR(after.feel - before.feel, 10 * c.per_second.feel, 1e-5f);
    EXPECT_NEAR(after.dirty - before.dirty, 10 * c.per_second.dirty, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Activities, NeedTickTest,
    testing::Values(TickCase{"basic", 0.9f, {-0.0005f, -0.0001f, -0.0005f, 0}},
                    // Tired at the room's start: asleep, energy rising by the cushion's strength.
                    TickCase{"sleep", 0.5f, {-0.001f, 0.002f, -0.001f, 0}}),
    [](const auto& info) { return std::string(info.param.activity); });

// Both pets idle, their ticks started half a second apart: from the later start on, both pets' needs
// change on the same frames, once a second (so one commit of the store carries both), each pet still by
// its own activity's rates.
TEST_F(PetRoomTest, BothPetsTickOnTheSameFramesOnceASecond) {
    build();
    dog().set_status("basic");
    dog().start_routine(dog().profile("basic"));
    seconds(0.5);
    kitty().set_status("basic");
    kitty().start_routine(kitty().profile("basic"));
    const float dog_start = logo::feel, cat_start = logo::cat_feel;
    std::vector<int> dog_frames, cat_frames;
    float dog_feel = dog_start, cat_feel = cat_start;
    for (int frame = 0; frame < 10 * 50; ++frame) {
        engine.step();
        if (logo::feel != dog_feel) dog_frames.push_back(frame);
        if (logo::cat_feel != cat_feel) cat_frames.push_back(frame);
        dog_feel = logo::feel;
        cat_feel = logo::cat_feel;
    }
    EXPECT_EQ(dog_frames.size(), 10u);
    EXPECT_EQ(dog_frames, cat_frames);
    EXPECT_NEAR(dog_start - logo::feel, 10 * 0.0005f, 1e-5f);
    EXPECT_NEAR(cat_start - logo::cat_feel, 10 * 0.0005f, 1e-5f);
}
