// The two bags in the room: setting_item shows their slots and moves what does not belong in the food
// bag to the cash-item bag; a used-up slot closes its gap.
#include <array>
#include <string>

#include "core/logo.h"
#include "engine/ui/Image.h"
#include "shop/ObjPooling.h"
#include "shop/shop.h"
#include "tests/shop/shop_room.h"

namespace {

// Fills both bags with chosen ids and counts, runs the room's own bag code on them, and checks the
// stored arrays together with the slots on screen. The ids and counts are parallel arrays, so an
// item that moves must take its count along. Slot i on screen shows entry i of the food bag, and
// its tag, count text and picture have to follow when entries shift.
class BagsTest : public ShopRoomTest {
  protected:
    void bags(std::array<std::string, 7> food, std::array<int, 7> food_counts,
              std::array<std::string, 5> cash, std::array<int, 5> cash_counts) {
        logo::pocket = food;
        logo::pocket_num = food_counts;
        // Called once both arrays are filled, so ids and counts are handed on as a pair; the cash
        // bag below does the same.
        logo::pocket_set();
        logo::pocket_cash = cash;
        logo::pocket_cash_num = cash_counts;
        logo::pocket_cash_set();
    }
};

}  // namespace

TEST_F(BagsTest, APotionInTheFoodBagMovesToTheCashBag) {
    open_room();
    // The two feel go to cash slot 0, the first empty one, although slot 3 already holds four. The
    // biscuit then moves up from food slot 2 to 1.
    bags({"food_2", "feel", "biscuit_5", "", "", "", ""}, {3, 2, 1, 0, 0, 0, 0}, {"", "", "", "feel", ""},
         {0, 0, 0, 4, 0});
    shop::current->setting_item();
    EXPECT_EQ(logo::pocket, (std::array<std::string, 7>{"food_2", "biscuit_5", "", "", "", "", ""}));
    EXPECT_EQ(logo::pocket_num, (std::array<int, 7>{3, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(logo::pocket_cash[0], "feel") << "the first slot that is empty or holds it";
    EXPECT_EQ(logo::pocket_cash_num[0], 2);
    const auto& slots = ObjPooling::current->PoolObjs_pocket;
    EXPECT_EQ(slots[0].slot->tag(), "pet_food");
    EXPECT_TRUE(slots[1].slot->active_self());
    EXPECT_EQ(slots[1].slot->tag(), "biscuit");
    EXPECT_EQ(text("food_count_1"), "x1");
}

TEST_F(BagsTest, APotionWithNowhereToGoStaysWhereItIs) {
    open_room();
    // No cash slot is empty or holds "all", so the move has no target and the food bag must keep
    // the item and its count.
    bags({"all", "food_1", "", "", "", "", ""}, {1, 2, 0, 0, 0, 0, 0},
         {"feel", "feel", "hungry", "energy", "expx2"}, {1, 1, 1, 1, 1});
    shop::current->setting_item();
    EXPECT_EQ(logo::pocket[0], "all");
    EXPECT_EQ(logo::pocket_num[0], 1);
    EXPECT_EQ(logo::pocket[1], "food_1");
}

TEST_F(BagsTest, AUsedUpSlotClosesTheGap) {
    open_room();
    bags({"food_1", "food_2", "biscuit_3", "food_4", "", "", ""}, {2, 0, 1, 3, 0, 0, 0}, {}, {});
    // Slot 1 has a count of 0. Closing it moves biscuit_3 to slot 1 and food_4 with its count of 3
    // to slot 2, which leaves slot 3 hidden.
    ObjPooling::current->pocket_setting(1);
    EXPECT_EQ(logo::pocket, (std::array<std::string, 7>{"food_1", "biscuit_3", "food_4", "", "", "", ""}));
    EXPECT_EQ(logo::pocket_num, (std::array<int, 7>{2, 1, 3, 0, 0, 0, 0}));
    const auto& slots = ObjPooling::current->PoolObjs_pocket;
    EXPECT_EQ(slots[1].slot->tag(), "biscuit");
    EXPECT_EQ(text("food_count_2"), "x3");
    EXPECT_FALSE(slots[3].slot->active_self());
}

TEST_F(BagsTest, AStoredIdBeyondEveryCatalogShowsNoPicture) {
    open_room();
    // The first number is too large for a 32-bit integer and the last even for a 64-bit one.
    // Neither may become a picture index, while the valid food_2 between them still gets its own
    // picture.
    bags({"food_99999999999", "food_2", "biscuit_99999999999999999999", "", "", "", ""},
         {1, 3, 2, 0, 0, 0, 0}, {}, {});
    shop::current->setting_item();
    const auto& slots = ObjPooling::current->PoolObjs_pocket;
    auto picture = [&](size_t i) { return slots[i].slot->get_component<engine::Image>()->sprite.name(); };
    EXPECT_EQ(picture(0), "");
    EXPECT_EQ(picture(1), shop::current->food_sp[2].name());
    EXPECT_EQ(picture(2), "");
    // Only the picture is missing; the unknown item keeps its slot and its count text.
    EXPECT_EQ(text("food_count_0"), "x1");
}
