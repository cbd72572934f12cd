// The cash-item window's ruby purchases: potions into the cash-item bag, coin packs, the clothes
// packages and a pet's new name. Every offer asks first; only the dialog's OK buys.
#include <limits>
#include <string>
#include <vector>

#include "core/WornItems.h"
#include "core/logo.h"
#include "engine/ui/InputField.h"
#include "tests/shop/shop_room.h"

namespace {

// Each test starts with 10000 rubies and the shop already open. The closing messages() call throws
// away whatever opening the room and shop reported, so a later messages() holds only what the
// test's own presses raised.
class CashTest : public ShopRoomTest {
  protected:
    void SetUp() override {
        open_room([] { logo::ruby = 10000; });
        open_shop();
        messages();
    }
    // An id and the count at the same index describe one slot, so both arrays are replaced before
    // the single pocket_cash_set call.
    void set_cash_bag(std::array<std::string, 5> ids, std::array<int, 5> counts) {
        logo::pocket_cash = ids;
        logo::pocket_cash_num = counts;
        logo::pocket_cash_set();
    }
    void buy(const std::string& offer, int amount) {
        press(offer);
        // The dialog opens with an amount of 1, so the loop starts at 1: an amount of 3 takes two
        // presses of plus.
        for (int k = 1; k < amount; ++k) press("plus");
        press("food_ok");
    }
};

}  // namespace

TEST_F(CashTest, APotionGoesIntoTheFirstCashSlotOfItsKindOrEmpty) {
    // Slot 2 already holds this potion, but slot 0 is empty and comes first. The search stops at
    // whichever fits first, so slot 0 takes the new potion and slot 2 stays at 1.
    set_cash_bag({"", "", "expx2", "", ""}, {0, 0, 1, 0, 0});
    logo::ruby = 60;
    press("expx2");
    EXPECT_TRUE(is_shown("food_shop_alram"));
    EXPECT_EQ(text("food_alram_txt"), "'EXP X 2 for 1Hours'\nDo you want to buy?");
    press("food_ok");
    EXPECT_EQ(logo::ruby, 10);
    EXPECT_EQ(logo::pocket_cash[0], "expx2");
    EXPECT_EQ(logo::pocket_cash_num[0], 1);
    EXPECT_EQ(logo::pocket_cash_num[2], 1);
    EXPECT_EQ(new_log("reward"), std::vector<std::string>{"reward EXP X2"});
}

TEST_F(CashTest, APotionTheBagOrTheBalanceCantTakeIsRefused) {
    using Ids = std::array<std::string, 5>;
    struct Case {
        const char* what;
        int rubies;
        int amount;
        Ids bag;
        int first_count;
        bool online;
        int message;
    };
    constexpr int top = std::numeric_limits<int32_t>::max();
    const std::vector<Case> cases{
        {"two gold bones for 15 rubies", 15, 2, {}, 1, true, 9},
        {"a bag full of other potions", 100, 1, {"all", "feel", "energy", "expx2", "all"}, 1, true, 8},
        {"gold bones already at the most a slot holds", 100, 2, {"hungry"}, top, true, 8},
        {"offline", 100, 1, {}, 1, false, 10}};
    for (const Case& c : cases) {
        // Only the first count varies. At the largest 32-bit value, two more bones cannot be
        // added, so the whole purchase is refused instead of being filled in part.
        set_cash_bag(c.bag, {c.first_count, 1, 1, 1, 1});
        logo::ruby = c.rubies;
        fakes.network->set_online(c.online);
        const auto bag = logo::pocket_cash;
        if (c.online) {
            buy("hungry", c.amount);
        } else {
            // Offline, the offer itself answers with message 10 and no dialog opens, so there is
            // no OK to press.
            press("hungry");
            EXPECT_FALSE(is_shown("food_shop_alram")) << c.what;
        }
        EXPECT_EQ(messages(), std::vector<int>{c.message}) << c.what;
        EXPECT_EQ(logo::ruby, c.rubies) << c.what;
        EXPECT_EQ(logo::pocket_cash, bag) << c.what;
        EXPECT_EQ(logo::pocket_cash_num[0], c.first_count) << c.what;
        // A refusal may leave the dialog open, and it must not carry over into the next case.
        if (is_shown("food_shop_alram")) press("food_cancel");
        fakes.network->set_online(true);
    }
}

TEST_F(CashTest, ACoinPackPaysItsCoinsByTheAmount) {
    // Three packs at 500 rubies cost exactly the balance, so spending down to zero has to be
    // allowed. The 165000 coins are 3 times 55000.
    logo::ruby = 1500;
    const int coins = logo::coin, earned = logo::achievement_num[1];
    buy("coin_2", 3);
    EXPECT_EQ(logo::ruby, 0);
    EXPECT_EQ(logo::coin, coins + 165000);
    EXPECT_EQ(logo::achievement_num[1], earned + 165000);
    EXPECT_EQ(new_log("reward"), std::vector<std::string>{"reward 165000Coin"});
}

TEST_F(CashTest, APackageDressesItsPetAndIsRefusedWithoutThatPet) {
    logo::clothes[5] = "select";
    // Item 0 gives up its selected state so that item 5 is the one worn piece. WornItems keeps its
    // own index, which has to be set to match.
    logo::clothes[0] = "buy";
    logo::clothes_set();
    WornItems::clothes_select = 5;
    press("package_dog");
    EXPECT_TRUE(is_shown("shop_cash_alram"));
    press("pack_ok");
    EXPECT_EQ(logo::ruby, 10000 - 3500);
    EXPECT_EQ(logo::clothes[5], "buy");
    EXPECT_EQ(logo::clothes[22], "select");
    EXPECT_EQ(logo::neck[12], "select");
    EXPECT_EQ(logo::hat[14], "select");
    EXPECT_EQ(WornItems::clothes_select, 22);
    EXPECT_EQ(WornItems::neck_select, 12);
    EXPECT_EQ(WornItems::hat_select, 14);
    EXPECT_FALSE(is_shown("package_dog_offer"));

    // The room has no cat, so the offer is refused with message 23 before any question, and the
    // balance stays at 6500.
    press("package_cat");
    EXPECT_EQ(messages(), std::vector<int>{23});
    EXPECT_FALSE(is_shown("shop_cash_alram"));
    EXPECT_EQ(logo::ruby, 10000 - 3500);
}

TEST_F(CashTest, ANewNameCostsFiftyRubies) {
    press("name");
    EXPECT_TRUE(is_shown("name_win"));
    press("rename_dog");
    EXPECT_EQ(logo::ruby, 10000) << "no name typed";
    shown("name_input")->get_component<engine::InputField>()->type_and_confirm("Bori");
    press("rename_cat");
    // The list holds 23 alone, which also shows that the earlier press without a typed name raised
    // no message.
    EXPECT_EQ(messages(), std::vector<int>{23});
    press("rename_dog");
    EXPECT_EQ(logo::ruby, 10000 - 50);
    EXPECT_EQ(std::string(logo::dog_name), "Bori");
    EXPECT_FALSE(is_shown("name_win"));
}
