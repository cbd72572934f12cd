// The bag through the player's hands: food is poured by the start of a drag, a treat goes to the pet it
// is let go over, a drink is used after its question.
#include "core/logo.h"
#include "home/Food.h"
#include "pets/Dog.h"
#include "room_fixture.h"

namespace {

class BagTest : public RoomTest {
  protected:
    void open_bag() {
        open_room();
        tap("food");
        ASSERT_TRUE(shown("food_win"));
    }
    engine::GameObject& food_slot(size_t i) { return *Food::current->food_slots[i]; }
    engine::GameObject& cash_slot(size_t i) { return *Food::current->cash_slots[i]; }
};

TEST_F(BagTest, FoodPoursIntoTheEmptyBowlOnly) {
    open_bag();
    EXPECT_EQ(food_slot(0).tag(), "pet_food");
    drag(food_slot(0), {0, 0});
    EXPECT_EQ(int(logo::food_amount), 100);
    EXPECT_EQ(int(logo::food_choice), 2);
    EXPECT_EQ(logo::pocket_num[0], 2);
    EXPECT_TRUE(shown("food_img"));
    drag(food_slot(0), {0, 0});
    EXPECT_EQ(messages(), std::vector<int>{44});
    EXPECT_EQ(logo::pocket_num[0], 2);
}

TEST_F(BagTest, ATreatLetGoOverTheDogIsCaughtElsewhereItGoesBack) {
    open_bag();
    engine::Vec3 home = food_slot(1).position();
    drag(food_slot(1), {0, 300});
    EXPECT_EQ(logo::pocket_num[1], 2);
    EXPECT_EQ(food_slot(1).position(), home);
    drag(food_slot(1), object("Dog").world_center());
    EXPECT_EQ(logo::pocket_num[1], 1);
    EXPECT_EQ(std::string(Dog::dog_status), "biscuit");
}

TEST_F(BagTest, ADrinkAsksFirstAndThenFillsTheNeed) {
    logo::energy = 0.7f;
    open_bag();
    drag(cash_slot(0), {0, 0});
    EXPECT_TRUE(shown("use_alram"));
    // With one pet the question only asks for OK.
    EXPECT_TRUE(shown("use_ok"));
    EXPECT_FALSE(shown("use_dog"));
    EXPECT_LT(logo::energy, 0.71f);
    tap("use_ok");
    EXPECT_FALSE(shown("use_alram"));
    EXPECT_FLOAT_EQ(logo::energy, 1.0f);
    EXPECT_EQ(logo::pocket_cash_num[0], 0);
}

TEST_F(BagTest, ClosingTheQuestionUsesNothing) {
    open_bag();
    drag(cash_slot(0), {0, 0});
    tap("use_close");
    EXPECT_FALSE(shown("use_alram"));
    EXPECT_EQ(logo::pocket_cash_num[0], 1);
}

TEST_F(BagTest, DoubleExperienceNeedsTheServer) {
    open_bag();
    drag(cash_slot(1), {0, 0});
    EXPECT_EQ(messages(), std::vector<int>{17});
    EXPECT_FALSE(shown("use_alram"));
    EXPECT_EQ(logo::pocket_cash_num[1], 1);
}

}  // namespace
