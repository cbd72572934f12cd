// The dog learns sit down, give a paw, lie down and bark in that order, half of the tries failing while
// a trick is being learned.
#include <optional>

#include "core/logo.h"
#include "engine/ui/Image.h"
#include "pet_room.h"

namespace {

// A row drives one trick from nothing to learned. The button name also serves as the test case's
// name, and the index picks the trick's entry in logo::training, its fill image and, plus one, the
// lock it opens.
struct Trick {
    const char* button;
    int index;
    int successes;  // to learn it
};

}  // namespace

class TrainingTest : public PetRoomTest {
  protected:
    // One try with the roll given (0 succeeds, 50 fails), needs topped up first so that nothing refuses.
    void press(const char* button, std::optional<int> roll = 0) {
        logo::energy = logo::feel = logo::hungry = 0.9f;
        // With no roll given, nothing is queued, so a caller can find out whether the try drew a
        // number at all.
        if (roll) engine.random().queue_next(*roll);
        click(button);
        // The second outlasts the try. The dog must be idle again before the next press, because a
        // busy dog refuses with message 0.
        seconds(1.0);
    }
};

class TrickTest : public TrainingTest, public testing::WithParamInterface<Trick> {};

TEST_P(TrickTest, EachSuccessAddsItsShareUntilTheTrickIsLearnedAndTheNextUnlocked) {
    const Trick& t = GetParam();
    // Tricks before this one count as learned from the start, since a locked button does nothing:
    // for "lie", index 2, entries 0 and 1 are set to 1.
    for (int k = 0; k < t.index; ++k) logo::training[static_cast<size_t>(k)] = 1.0f;
    build();
    open_tricks();
    EXPECT_EQ(logo::achievement_num[7], t.index);
    // Barking, index 3, is the last trick and has no lock after it.
    const bool opens_a_lock = t.index < 3;
    const std::string next_lock = "training_lock_" + std::to_string(t.index + 1);
    if (opens_a_lock) {
        EXPECT_TRUE(shown(next_lock));
    }

    // Starting at 1 leaves one success missing: "sitdown" is pressed 14 times and stands at 14/15,
    // about 0.933, with the next lock still closed.
    for (int n = 1; n < t.successes; ++n) press(t.button);
    EXPECT_LT(logo::training[static_cast<size_t>(t.index)], 1.0f);
    EXPECT_NEAR(logo::training[static_cast<size_t>(t.index)], (t.successes - 1.0f) / t.successes, 1e-5f);
    if (opens_a_lock) {
        EXPECT_TRUE(shown(next_lock));
    }

    press(t.button);
    // Compared exactly, where the partial sum had a tolerance: fifteen float shares of 1/15 may
    // add up to slightly off 1, yet a learned trick has to be stored as 1.
    EXPECT_EQ(logo::training[static_cast<size_t>(t.index)], 1.0f);
    EXPECT_FLOAT_EQ(
        object("training_fill_" + std::to_string(t.index)).get_component<engine::Image>()->fill_amount, 1);
    if (opens_a_lock) {
        EXPECT_FALSE(shown(next_lock));
        EXPECT_EQ(logo::achievement_num[7], t.index + 1);
    }
    EXPECT_EQ(Dog::dog_status.get(), "basic");
}

INSTANTIATE_TEST_SUITE_P(Tricks, TrickTest,
                         testing::Values(Trick{"sitdown", 0, 15}, Trick{"hand", 1, 40}, Trick{"lie", 2, 75},
                                         Trick{"barking", 3, 120}),
                         [](const auto& info) { return std::string(info.param.button); });

namespace {

struct Refusal {
    const char* name;
    bool busy;
    float energy, feel, hungry;
    int message;
};

}  // namespace

class RefusalTest : public PetRoomTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, ATryIsRefusedWithOneMessage) {
    const Refusal& r = GetParam();
    logo::energy = r.energy;
    logo::feel = r.feel;
    logo::hungry = r.hungry;
    // Overrides the row's 0.9, so that the restarted decision loop sends the dog to its bowl.
    if (r.busy) logo::hungry = 0.1f;
    build();
    open_tricks();
    if (r.busy) dog().restart_main();  // off to the bowl
    // Read after the restart, so the busy row compares with the status of the dog on its way to
    // eat.
    const std::string status = Dog::dog_status;
    click("sitdown");
    EXPECT_EQ(messages(), std::vector<int>{r.message});
    EXPECT_EQ(Dog::dog_status.get(), status);
    EXPECT_EQ(logo::training[0], 0.0f);
}

// Rows with several reasons fix the order of the checks. The busy dog is also tired and hungry but
// gets only 0, and the tired, moody one gets 4 and not 15.
INSTANTIATE_TEST_SUITE_P(Needs, RefusalTest,
                         testing::Values(Refusal{"busy_even_when_tired", true, 0.1f, 0.9f, 0.9f, 0},
                                         Refusal{"tired_and_moody", false, 0.1f, 0.1f, 0.9f, 4},
                                         Refusal{"moody", false, 0.9f, 0.1f, 0.9f, 15},
                                         Refusal{"hungry", false, 0.9f, 0.9f, 0.1f, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrainingTest, ALockedTrickDoesNothing) {
    build();
    open_tricks();
    start_idle(dog());
    // The handle is kept to show below that the very same idle still runs, not a new one started
    // in its place.
    const auto idle = dog().basic;
    click("hand");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(Dog::dog_status.get(), "basic");
    EXPECT_TRUE(dog().basic == idle);
    EXPECT_FALSE(dog().move);
}

TEST_F(TrainingTest, AFailedTryPaysTheFailureAndTheDogSits) {
    set_mission(PetKind::dog, "training", 3);
    build();
    open_tricks();
    logo::energy = logo::feel = logo::hungry = 0.9f;
    engine.random().queue_next(50);
    click("sitdown");
    EXPECT_EQ(Dog::dog_status.get(), "training");
    EXPECT_EQ(dog().dog_img->sprite.name(), "dog_what_sprite 0");
    seconds(1.0);
    EXPECT_EQ(logo::training[0], 0.0f);
    EXPECT_EQ(logo::exp, 0);
    // A failure costs 0.07 of feel, 0.9 to 0.83, and pays no experience, but the try still counts
    // for the daily mission, 3 to 2.
    EXPECT_NEAR(logo::feel, 0.83f, 0.002f);
    EXPECT_EQ(mission_count(PetKind::dog), 2);
    EXPECT_EQ(Dog::dog_status.get(), "basic");
    EXPECT_TRUE(dog().dog_img->sprite.name().starts_with("dog_sit_sprite"));
}

TEST_F(TrainingTest, ALearnedTrickAlwaysSucceedsWithoutARoll) {
    logo::training[0] = 1.0f;
    build();
    open_tricks();
    engine.random().queue_next(99);  // would fail, were it drawn
    press("sitdown", std::nullopt);
    // The 99 is still waiting, which proves that the try made no draw. The next line takes it out
    // of the queue.
    EXPECT_EQ(engine.random().queued_count(), 1u);
    engine.random().range_int(0, 100);
    EXPECT_EQ(logo::exp, 1);
    EXPECT_EQ(logo::training[0], 1.0f);
    EXPECT_EQ(Dog::dog_status.get(), "basic");
}
