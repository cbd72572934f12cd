// Every finished action pays by the reward table: experience hearts, the daily mission, an achievement
// counter, need changes; then the shared household level is checked and shown.
#include <vector>

#include "core/File_Load.h"
#include "core/logo.h"
#include "pet_room.h"

namespace {

struct Payment {
    const char* name;
    PetKind pet;
    float hungry, energy, feel;  // what sends the dog to the action (see the decision loop's table)
    std::vector<int> draws;
    double seconds;       // long enough for the action to end
    const char* mission;  // the daily mission kind it counts down, or ""
    int counter;          // the achievement counter it raises, or -1
    float d_hungry, d_energy, d_feel, d_clean;
};

}  // namespace

class RewardTest : public PetRoomTest, public testing::WithParamInterface<Payment> {};

TEST_P(RewardTest, AnActionPaysItsRow) {
    const Payment& p = GetParam();
    const bool dog_acts = p.pet == PetKind::dog;
    ProfileFloat& hungry = dog_acts ? logo::hungry : logo::cat_hungry;
    ProfileFloat& energy = dog_acts ? logo::energy : logo::cat_energy;
    ProfileFloat& feel = dog_acts ? logo::feel : logo::cat_feel;
    ProfileFloat& clean = dog_acts ? logo::dirty : logo::cat_dirty;
    hungry = p.hungry;
    energy = p.energy;
    feel = p.feel;
    logo::food_amount = 20;  // two bites
    set_mission(p.pet, p.mission, 2);
    build();
    Pet& pet = dog_acts ? static_cast<Pet&>(dog()) : static_cast<Pet&>(kitty());
    for (int draw : p.draws) engine.random().queue_next(draw);
    const auto counters_before = logo::achievement_num;

    pet.restart_main();
    seconds(p.seconds);

    const bool counts_mission = *p.mission != 0;
    EXPECT_EQ(logo::exp, 1);
    EXPECT_EQ(mission_count(p.pet), counts_mission ? 1 : 2);
    EXPECT_EQ(room.mission_texts[p.pet], counts_mission ? 1 : 0);
    auto counters_expected = counters_before;
    if (p.counter >= 0) counters_expected[static_cast<size_t>(p.counter)] += 1;
    EXPECT_EQ(logo::achievement_num, counters_expected);
    EXPECT_EQ(room.hearts_shown(), 1);
    // The idle that follows has ticked a little since; 0.01 covers it.
    EXPECT_NEAR(hungry - p.hungry, p.d_hungry, 0.01f);
    EXPECT_NEAR(energy - p.energy, p.d_energy, 0.01f);
    EXPECT_NEAR(feel - p.feel, p.d_feel, 0.01f);
    EXPECT_NEAR(clean - 0.9f, p.d_clean, 0.005f);
    EXPECT_EQ(pet.status(), "basic");
    EXPECT_FALSE(pet.move);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, RewardTest,
    testing::Values(
        // Toy strength 0.15, squeaky toy 0.12, scratcher 0.11, toilets 0.05 and 0.06, food 0.2 a bite (see
        // the fixture's catalog).
        Payment{"dog_ball", PetKind::dog, 0.9f, 0.9f, 0.2f, {51}, 3.5, "play", 3, -0.03f, -0.01f, 0.15f, 0},
        Payment{"dog_squeaky_toy",
                PetKind::dog,
                0.9f,
                0.9f,
                0.2f,
                {50},
                4.5,
                "play",
                3,
                -0.03f,
                -0.01f,
                0.12f,
                0},
        Payment{"dog_poo", PetKind::dog, 0.3f, 0.9f, 0.9f, {20}, 2.5, "", -1, -0.05f, -0.03f, 0, -0.05f},
        // Two bites empty the bowl: each feeds 0.2 and costs a little cleanliness and energy; the meal's
        // end pays the hearts.
        Payment{"dog_meal", PetKind::dog, 0.1f, 0.9f, 0.9f, {}, 4.5, "food", 2, 0.4f, -0.004f, 0, -0.02f},
        Payment{"cat_ball", PetKind::cat, 0.9f, 0.9f, 0.2f, {51}, 3.5, "play", 3, -0.03f, -0.01f, 0.15f, 0},
        Payment{
            "cat_scratcher", PetKind::cat, 0.9f, 0.9f, 0.2f, {50}, 2.5, "play", 3, -0.03f, -0.01f, 0.11f, 0},
        Payment{"cat_poo", PetKind::cat, 0.3f, 0.9f, 0.9f, {20}, 3.0, "", -1, -0.05f, -0.03f, 0, -0.06f},
        Payment{"cat_meal", PetKind::cat, 0.1f, 0.9f, 0.9f, {}, 3.5, "food", 2, 0.4f, -0.004f, 0, -0.02f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardTest, TheMealTakesFromTheBowlUntilItIsEmpty) {
    logo::hungry = 0.1f;
    logo::food_amount = 20;
    build();
    dog().restart_main();
    seconds(1);
    EXPECT_TRUE(engine.find_any("dog_eating"));  // the looping eating sound
    seconds(3.5);
    EXPECT_EQ(logo::food_amount, 0);
    EXPECT_FLOAT_EQ(bowl_fill(), 0.25f);  // never drawn below a quarter
    EXPECT_FALSE(shown("food_img"));
    EXPECT_FALSE(engine.find_any("dog_eating"));
}

namespace {

struct LevelCase {
    const char* name;
    int level, exp, exp_num;
    int level_after, exp_after;
    const char* text;
    bool review;
};

}  // namespace

class LevelTest : public PetRoomTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(LevelTest, ALevelIsGainedAtTheThresholdWithoutCarryOver) {
    const LevelCase& c = GetParam();
    logo::level = c.level;
    logo::temp_level = c.level;
    logo::exp = c.exp;
    logo::exp_num = c.exp_num;
    logo::feel = 0.2f;
    build();
    engine.random().queue_next(51);  // the ball
    const int plays = logo::achievement_num[3];

    dog().restart_main();
    seconds(4);  // the play and the level-up animation after it

    EXPECT_EQ(logo::level, c.level_after);
    EXPECT_EQ(logo::exp, c.exp_after);
    EXPECT_EQ(level_text(), c.text);
    EXPECT_EQ(review_shown(), c.review);
    EXPECT_EQ(logo::achievement_num[3], plays + 1);  // paid at the top level too
    EXPECT_NEAR(logo::feel, 0.35f, 0.01f);
    if (c.level_after > c.level) {
        EXPECT_EQ(logo::temp_level, c.level_after);  // the level-up animation ran over the dog
        EXPECT_EQ(logo::achievement_num[0], c.level_after);
        EXPECT_FALSE(shown("dog_level_up"));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTest,
                         testing::Values(LevelCase{"below_the_threshold", 3, 7, 1, 3, 8, "3", false},
                                         LevelCase{"reaches_five", 4, 9, 1, 5, 0, "5", true},
                                         LevelCase{"double_hour_surplus_is_lost", 4, 9, 2, 5, 0, "5", true},
                                         LevelCase{"reaches_the_top", 41, 9, 1, 42, 0, "MAX", false},
                                         LevelCase{"top_pays_no_experience", 42, 0, 1, 42, 0, "MAX", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelTest, TheDailyMissionRewardGivesTenHeartsWhateverTheHour) {
    logo::exp_num = 2;
    logo::exp = 3;
    File_Load::exp[2] = 20;
    build();
    dog().start_routine(dog().profile("mission"));
    EXPECT_EQ(logo::exp, 13);
    EXPECT_EQ(level_text(), "2");
    EXPECT_FLOAT_EQ(exp_fill(), 13.0f / 20);
    seconds(1.2);
    EXPECT_EQ(room.hearts_shown(), 10);
}

TEST_F(LevelTest, AnEmptyHeartPoolStillPaysEverything) {
    logo::feel = 0.2f;
    build();
    for (engine::GameObject* heart : room.hearts) heart->set_active(true);
    engine.random().queue_next(51);
    dog().restart_main();
    seconds(3.5);
    EXPECT_EQ(logo::exp, 1);
    EXPECT_EQ(logo::achievement_num[3], 1);
}
