// The player reaching a pet directly: a treat dragged from the bag, the bath pose, a tap.
#include "core/WornItems.h"
#include "core/logo.h"
#include "engine/ui/Image.h"
#include "home/Food.h"
#include "pet_room.h"

class TreatTest : public PetRoomTest {
  protected:
    // Bag slot 2 holds two treats of catalog index 3, after a meal and another treat (a bag has no gaps).
    void SetUp() override {
        PetRoomTest::SetUp();
        logo::pocket[0] = "food_1";
        logo::pocket_num[0] = 1;
        logo::pocket[1] = "biscuit_1";
        logo::pocket_num[1] = 1;
        logo::pocket[2] = "biscuit_3";
        logo::pocket_num[2] = 2;
    }
    // RoomAbove only records a slot refresh, so the slot's tag and picture are set here by hand.
    // The tag is a parameter so that a test can turn the same slot into something other than a
    // treat.
    void build_with_slot(const char* tag = "biscuit") {
        build();
        open_bag();
        slot().set_tag(tag);
        slot().get_component<engine::Image>()->set_sprite(engine::Sprite::placeholder("biscuit_3"));
    }
    // Looked up through Food::current at each call, so it may be used only once the room is built.
    engine::GameObject& slot() { return *Food::current->food_slots[2]; }
    engine::Vec2 slot_place() { return slot().position().xy(); }
    void drop_on(std::string_view pet) { drag(slot_place(), centre(pet)); }
};

TEST_F(TreatTest, ATreatDroppedOnTheDogIsTakenFromTheBagEatenAndPaid) {
    build_with_slot();
    const engine::Vec2 bag_place = slot_place();
    start_idle(dog());
    // A copy of the handle of the decision loop running before the treat, to tell it from the loop
    // that runs afterwards.
    const auto before = dog().main;

    drop_on("star");
    // The dog takes the treat at the drop itself, with no flight to wait for as with the cat.
    EXPECT_EQ(Dog::dog_status.get(), "biscuit");
    EXPECT_EQ(logo::pocket_num[2], 1);
    // The choice is the catalog index in "biscuit_3", while the refreshed slot is the bag
    // position, 2. The two numbers differ here so that mixing them up would show.
    EXPECT_EQ(logo::biscuit_choice, 3);
    EXPECT_EQ(room.refreshed_slots, std::vector<int>{2});
    // The dragged slot has returned to its place in the bag, though it was let go over the dog.
    EXPECT_EQ(slot_place(), bag_place);

    seconds(2.5);
    EXPECT_EQ(logo::exp, 1);
    EXPECT_EQ(logo::achievement_num[10], 1);
    EXPECT_NEAR(logo::feel, 1.0f, 0.005f);  // 0.9 + the treat's 0.1, capped, and a little idling since
    EXPECT_EQ(Dog::dog_status.get(), "basic");
    EXPECT_FALSE(dog().move);
    EXPECT_TRUE(slot().get_component<engine::Image>()->raycast_target);
    EXPECT_TRUE(dog().main.running());
    EXPECT_FALSE(before.running());  // one decision loop, restarted
}

TEST_F(TreatTest, TheCatCatchesTheFlyingTreatThenEatsIt) {
    build_with_slot();
    drop_on("star_cat");
    // The move flag already marks the cat as busy while its status still reads "basic", so during
    // the flight the status alone does not tell that it is taken.
    EXPECT_TRUE(kitty().move);
    EXPECT_EQ(cat::cat_status.get(), "basic");  // the treat is still in the air
    seconds(0.6);
    EXPECT_EQ(cat::cat_status.get(), "biscuit");
    EXPECT_TRUE(kitty().move);  // busy until the treat is eaten
    seconds(2);
    EXPECT_EQ(logo::achievement_num[10], 1);
    EXPECT_FALSE(kitty().move);
    EXPECT_TRUE(kitty().main.running());
}

TEST_F(TreatTest, AnEatingDogRefusesTheTreatAndTheBagKeepsIt) {
    logo::hungry = 0.1f;
    build_with_slot();
    dog().restart_main();
    // Asserted, because the refusal below means nothing unless the dog is really at its bowl.
    ASSERT_EQ(Dog::dog_status.get(), "eat");
    drop_on("star");
    EXPECT_EQ(messages(), std::vector<int>{0});
    EXPECT_EQ(logo::pocket_num[2], 2);
    EXPECT_TRUE(slot().get_component<engine::Image>()->raycast_target);
}

TEST_F(TreatTest, TheBathedDogRefusesTheTreat) {
    // Below the bath's limit of 0.5; a cleaner dog would not take the pose and so would not be
    // busy when the treat arrives.
    logo::dirty = 0.3f;
    build_with_slot();
    dog().shower();
    drop_on("star");
    EXPECT_EQ(messages(), std::vector<int>{0});
    EXPECT_EQ(logo::pocket_num[2], 2);
}

TEST_F(TreatTest, FoodIsNotATreat) {
    // Only the tag changes; the picture and the bag entry stay those of biscuit_3, so the tag
    // decides what counts as a treat.
    build_with_slot("pet_food");
    drop_on("star");
    // Only the bag answers, that the bowl is still full; the dog has nothing to say to food.
    EXPECT_EQ(messages(), std::vector<int>{44});
    EXPECT_EQ(logo::pocket_num[2], 2);
    EXPECT_EQ(Dog::dog_status.get(), "basic");
}

namespace {

struct BathCase {
    const char* name;
    const char* status;
    float cleanliness;
    bool enters;
};

}  // namespace

class BathTest : public PetRoomTest, public testing::WithParamInterface<BathCase> {};

TEST_P(BathTest, OnlyAnIdlePetNoCleanerThanHalfTakesTheBathPose) {
    const BathCase& c = GetParam();
    logo::dirty = c.cleanliness;
    build();
    // Set after build(), because the room's start leaves the pet sitting with a status of its own.
    Dog::dog_status = c.status;
    dog().shower();
    EXPECT_EQ(Dog::dog_status.get(), c.enters ? "shower" : c.status);
    // The pose is read from the place of "star": it must be at (0, -200, 0) when the bath is
    // entered and must not be there otherwise.
    EXPECT_EQ(object("star").local_position() == engine::Vec3(0, -200, 0), c.enters);
}

// The limit is inclusive: 0.5 enters and 0.51 does not. The sleeping dog at 0.2 is dirty enough,
// so its status alone keeps it out.
INSTANTIATE_TEST_SUITE_P(Limits, BathTest,
                         testing::Values(BathCase{"half_clean", "basic", 0.5f, true},
                                         BathCase{"cleaner", "basic", 0.51f, false},
                                         BathCase{"asleep", "sleep", 0.2f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BathTest, TheBathStopsEverythingAndItsEndPaysAndHandsThePetBack) {
    logo::dirty = 0.3f;
    // The dog wears clothes 4 of its wardrobe.
    logo::clothes.fill("buy");
    logo::clothes[4] = "select";
    logo::clothes_set();
    build();
    // Unless the clothes are known to be worn, their being hidden during the bath would prove
    // nothing.
    ASSERT_EQ(WornItems::clothes_select, 4);
    // build() leaves the decision loop stopped, so a loop and an idle are started here for the
    // bath to stop.
    start_idle(dog());
    dog().shower();
    EXPECT_FALSE(dog().main);
    EXPECT_FALSE(dog().basic);
    EXPECT_FALSE(shown("dog_clothes"));
    const float feel = logo::feel;
    seconds(3);
    EXPECT_FLOAT_EQ(logo::feel, feel);  // the need tick has ended

    logo::dirty = 0.9f;  // the sponge's work
    // Runs the end of the bath on the dog still in its pose; the status stays "shower" until this
    // routine is through.
    dog().start_routine(dog().shower_ani());
    EXPECT_EQ(Dog::dog_status.get(), "shower");
    seconds(1.2);
    EXPECT_EQ(logo::achievement_num[4], 1);
    // The bath pays its achievement counter but costs 0.15 of feel. The tolerance leaves room for
    // the need tick, which runs again once the dog idles.
    EXPECT_NEAR(logo::feel, feel - 0.15f, 0.003f);
    EXPECT_EQ(Dog::dog_status.get(), "basic");
    EXPECT_TRUE(shown("dog_clothes"));
    EXPECT_TRUE(dog().main.running());
}

namespace {

struct TapCase {
    const char* name;
    float feel, hungry, energy;
    const char* first_frame;
};

}  // namespace

class TapTest : public PetRoomTest, public testing::WithParamInterface<TapCase> {};

TEST_P(TapTest, AnIdleDogReactsByItsNeeds) {
    const TapCase& c = GetParam();
    logo::feel = c.feel;
    logo::hungry = c.hungry;
    logo::energy = c.energy;
    build();
    tap("Dog");
    // Checked before more time is run, while the reaction is still on its first frame.
    EXPECT_EQ(dog().dog_img->sprite.name(), c.first_frame);
    seconds(2);
    EXPECT_EQ(Dog::dog_status.get(), "basic");
}

// Moody and starving share the dog_angry_sprite array and differ in where they begin, frame 0 or
// frame 6, so the exact frame name tells the two reactions apart.
INSTANTIATE_TEST_SUITE_P(Needs, TapTest,
                         testing::Values(TapCase{"content", 0.9f, 0.9f, 0.9f, "dog_happy_sprite 0"},
                                         TapCase{"moody", 0.1f, 0.9f, 0.9f, "dog_angry_sprite 0"},
                                         TapCase{"starving", 0.9f, 0.0f, 0.9f, "dog_angry_sprite 6"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TapTest, ABusyPetShowsMessageZero) {
    logo::hungry = 0.1f;
    build();
    dog().restart_main();
    ASSERT_EQ(Dog::dog_status.get(), "eat");
    tap("Dog");
    EXPECT_EQ(messages(), std::vector<int>{0});
    // The tap brings only the message; the meal goes on.
    EXPECT_EQ(Dog::dog_status.get(), "eat");
}

TEST_F(TapTest, ASleepingPetWakesUp) {
    logo::energy = 0.3f;
    build();
    // Needed besides build(): this step sends the tired dog, at energy 0.3, to sleep.
    start_room();
    ASSERT_EQ(Dog::dog_status.get(), "sleep");
    tap("Dog");
    EXPECT_EQ(Dog::dog_status.get(), "stretching");
    // The count covers lying down as well as waking, so a total of one means that falling asleep
    // at the room's start made no sound.
    EXPECT_EQ(wake_sounds(), 1);
    // Long enough for the stretching to end; until then the dog is awake but not yet idle.
    seconds(3.5);
    EXPECT_EQ(Dog::dog_status.get(), "basic");
}
