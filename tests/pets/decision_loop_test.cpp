// The decision loop picks the lowest need (or a random one when none is low) and acts on it by its table.
#include <vector>

#include "core/logo.h"
#include "pet_room.h"

namespace {

struct Choice {
    const char* name;
    float hungry, energy, feel;
    int food;
    const char* other_status;  // the cat's
    bool all_poo_spots_taken;
    std::vector<int> draws;  // the whole numbers the loop draws, in order
    const char* status;      // what the dog starts doing
};

}  // namespace

class DecisionLoopTest : public PetRoomTest, public testing::WithParamInterface<Choice> {};

TEST_P(DecisionLoopTest, ChoosesByTheNeedTable) {
    const Choice& c = GetParam();
    logo::hungry = c.hungry;
    logo::energy = c.energy;
    logo::feel = c.feel;
    logo::food_amount = c.food;
    if (c.all_poo_spots_taken) logo::poo_ = {true, true, true};
    build();
    cat::cat_status = c.other_status;
    for (int draw : c.draws) engine.random().queue_next(draw);

    dog().restart_main();

    EXPECT_EQ(Dog::dog_status.get(), c.status);
    EXPECT_EQ(static_cast<bool>(dog().move), std::string(c.status) != "basic");
    EXPECT_EQ(engine.random().queued_count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Needs, DecisionLoopTest,
    testing::Values(
        // Hunger, the lowest need.
        Choice{"hungry_eats", 0.1f, 0.9f, 0.9f, 100, "basic", false, {}, "eat"},
        Choice{"hungry_with_an_empty_bowl_idles", 0.1f, 0.9f, 0.9f, 0, "basic", false, {}, "basic"},
        Choice{"hungry_while_the_other_eats_idles", 0.1f, 0.9f, 0.9f, 100, "eat", false, {}, "basic"},
        Choice{"tie_goes_to_hunger", 0.3f, 0.3f, 0.5f, 100, "basic", false, {35}, "eat"},
        Choice{"peckish_idles", 0.3f, 0.9f, 0.9f, 100, "basic", false, {21}, "basic"},
        Choice{"peckish_poos", 0.3f, 0.9f, 0.9f, 100, "basic", false, {20}, "poo"},
        Choice{"three_poos_lying_idles", 0.3f, 0.9f, 0.9f, 100, "basic", true, {20}, "basic"},
        // No need below 0.4: the need is drawn (0 hunger, 1 energy, 2 feel).
        Choice{"fed_eats_now_and_then", 0.7f, 0.9f, 0.9f, 100, "basic", false, {0, 15}, "eat"},
        Choice{"fed_with_an_empty_bowl_poos", 0.7f, 0.9f, 0.9f, 0, "basic", false, {0, 15}, "poo"},
        Choice{"fed_poos", 0.7f, 0.9f, 0.9f, 100, "basic", false, {0, 40}, "poo"},
        Choice{"fed_idles", 0.7f, 0.9f, 0.9f, 100, "basic", false, {0, 41}, "basic"},
        Choice{"full_idles", 1.0f, 1.0f, 1.0f, 100, "basic", false, {0}, "basic"},
        // Energy.
        Choice{"exhausted_sleeps", 0.9f, 0.05f, 0.9f, 100, "basic", false, {}, "sleep"},
        Choice{"tired_sleeps", 0.9f, 0.1f, 0.9f, 100, "basic", false, {10}, "sleep"},
        Choice{"tired_stays_up", 0.9f, 0.1f, 0.9f, 100, "basic", false, {9}, "basic"},
        Choice{"awake_enough_idles", 0.9f, 0.2f, 0.9f, 100, "basic", false, {}, "basic"},
        // Feel.
        Choice{"bored_takes_its_toy", 0.9f, 0.9f, 0.2f, 100, "basic", false, {50}, "bbok"},
        Choice{"bored_takes_the_ball", 0.9f, 0.9f, 0.2f, 100, "basic", false, {51}, "ball"},
        Choice{"ball_taken_takes_its_toy", 0.9f, 0.9f, 0.2f, 100, "ball", false, {51}, "bbok"},
        Choice{"moody_idles", 0.9f, 0.9f, 0.3f, 100, "basic", false, {19}, "basic"},
        Choice{"moody_plays", 0.9f, 0.9f, 0.3f, 100, "basic", false, {20, 60}, "ball"},
        Choice{"happy_idles", 1.0f, 1.0f, 1.0f, 100, "basic", false, {2}, "basic"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DecisionLoopTest, WaitsWhileBusyAndRestsTwentyToAHundredAndNineteenSecondsAfterAChoice) {
    logo::hungry = 0.1f;
    logo::food_amount = 10;  // one bite
    build();
    engine.random().queue_next(30);  // the rest after the choice
    dog().restart_main();
    ASSERT_EQ(Dog::dog_status.get(), "eat");
    seconds(0.2);
    EXPECT_EQ(Dog::dog_status.get(), "eat");
    seconds(4);  // the meal is over: idle, but the loop still rests
    EXPECT_EQ(Dog::dog_status.get(), "basic");
    logo::feel = 0.1f;
    seconds(25.7);
    EXPECT_EQ(Dog::dog_status.get(), "basic");
    seconds(0.4);  // 30 s and the extra 0.1 s after the choice: the next choice plays
    EXPECT_TRUE(Dog::dog_status.get() == "bbok" || Dog::dog_status.get() == "ball");
}

TEST_F(DecisionLoopTest, TheCatStartsNothingWhileTheTeaserRodWindowIsShown) {
    logo::cat_hungry = 0.1f;
    build();
    press_pet_button("Cat", "fishing");
    ASSERT_TRUE(shown("fishing_win"));
    kitty().restart_main();
    seconds(5);
    EXPECT_EQ(cat::cat_status.get(), "basic");
    EXPECT_FALSE(kitty().move);

    click("fishing_exit");
    EXPECT_EQ(cat::cat_status.get(), "eat");
}
