// Buying and selecting through the shop's rows: the price in the item's own currency, the shortfall
// messages, the question that names what it sells, the level lock, the toy tab's two kinds, the food
// bag and the preview.
#include <limits>
#include <string>
#include <vector>

#include "core/File_Load.h"
#include "core/WornItems.h"
#include "core/logo.h"
#include "engine/ui/Image.h"
#include "pets/Dog.h"
#include "pets/cat.h"
#include "shop/ItemCategory.h"
#include "shop/rules/bag_slots.h"
#include "shop/rules/group_format.h"
#include "tests/shop/shop_room.h"

namespace {

using F = File_Load;

std::string row(int r) { return std::to_string(r); }

// The first item of a category at or after `from` that costs something and needs no level.
int unlocked_priced(const char* kind, int from = 1) {
    // The lock is judged at the level held when this is called, so a test that needs another level
    // must set it first. The result is -1 when no item qualifies.
    const ItemCategory& c = *ItemCategory::named(kind);
    for (int i = from; i < c.count(); ++i) {
        if (c.prices[static_cast<size_t>(i)] > 0 && !c.row(i, logo::level).locked(logo::level)) return i;
    }
    return -1;
}

// The balances are large enough for every purchase, so a test that wants a shortfall sets one
// itself. Level 2 leaves some items open and others locked.
class PurchaseTest : public ShopRoomTest {
  protected:
    void SetUp() override {
        open_room([] {
            logo::coin = 500000;
            logo::ruby = 500000;
            logo::level = 2;
        });
    }
};

struct Purchase {
    const char* tab;
    const char* sub_tab;
    const char* kind;
    bool rubies;
};
// The last field says which balance must pay: coins for the interior kinds, rubies for the house
// and clothes kinds.
const std::vector<Purchase> purchases{
    {"interior", "bowl", "bowl", false},     {"interior", "cousion", "cousion", false},
    {"interior", "toilet", "toilet", false}, {"house", "wall", "wall", true},
    {"house", "carpet", "carpet", true},     {"clothes", "hat", "hat", true},
};

}  // namespace

TEST_F(PurchaseTest, TheOkPaysExactlyThePriceInTheItemsCurrencyAndTheItemIsOwned) {
    for (const Purchase& p : purchases) {
        const ItemCategory& c = *ItemCategory::named(p.kind);
        const int item = unlocked_priced(p.kind);
        ASSERT_GE(item, 0) << p.kind;
        open_shop(p.tab, p.sub_tab);
        // Read again on each pass, because the earlier purchases have already spent from the same
        // balances.
        const int coins = logo::coin, rubies = logo::ruby;
        press("item_btn_" + row(item));
        EXPECT_TRUE(is_shown("shop_alram")) << p.kind;
        // A find result of 0 means that the question begins with the quoted name, not merely that
        // it contains it.
        EXPECT_EQ(text("alram_txt").find("'" + c.names[static_cast<size_t>(item)] + "'"), 0u) << p.kind;
        EXPECT_EQ(c.states[static_cast<size_t>(item)], "not_buy") << "the first tap only asks";
        press("buy_ok");
        const int price = c.prices[static_cast<size_t>(item)];
        // Both balances are checked for every item, so paying from the wrong one fails even when
        // the amount is right.
        EXPECT_EQ(logo::coin, p.rubies ? coins : coins - price) << p.kind;
        EXPECT_EQ(logo::ruby, p.rubies ? rubies - price : rubies) << p.kind;
        // A bought item is owned but not placed; it becomes "select" only when its row is tapped
        // again.
        EXPECT_EQ(c.states[static_cast<size_t>(item)], "buy") << p.kind;
        EXPECT_EQ(row_label(item), "Have") << p.kind;
        EXPECT_FALSE(is_shown("shop_alram")) << p.kind;
    }
}

TEST_F(PurchaseTest, AShortBalanceShowsItsMessageAndChangesNothing) {
    for (const Purchase& p : purchases) {
        const ItemCategory& c = *ItemCategory::named(p.kind);
        const int item = unlocked_priced(p.kind);
        // One less than the price is the closest balance that must still be refused.
        const int price = c.prices[static_cast<size_t>(item)];
        (p.rubies ? logo::ruby : logo::coin) = price - 1;
        open_shop(p.tab, p.sub_tab);
        press("item_btn_" + row(item));
        // Drops anything that opening the shop or tapping the row reported, so the next read holds
        // only the answer to OK.
        messages();
        press("buy_ok");
        // The message depends on the currency that ran short: 9 for rubies and 5 for coins.
        EXPECT_EQ(messages(), std::vector<int>{p.rubies ? 9 : 5}) << p.kind;
        EXPECT_EQ(p.rubies ? logo::ruby : logo::coin, price - 1) << p.kind;
        EXPECT_EQ(c.states[static_cast<size_t>(item)], "not_buy") << p.kind;
        EXPECT_TRUE(is_shown("shop_alram")) << "the question stays for another try";
        press("buy_cancel");
        // The next item may be paid in the other currency, so both balances are refilled.
        logo::coin = logo::ruby = 500000;
    }
}

TEST_F(PurchaseTest, ARowTappedWhileTheQuestionShowsTakesItsPlace) {
    // Starting the second search one past the first result guarantees two different bowls.
    const int first = unlocked_priced("bowl"), second = unlocked_priced("bowl", first + 1);
    open_shop("interior", "bowl");
    const int coins = logo::coin;
    press("item_btn_" + row(first));
    press("item_btn_" + row(second));
    EXPECT_EQ(text("alram_txt").find("'" + F::bowl_name[static_cast<size_t>(second)] + "'"), 0u);
    press("buy_ok");
    EXPECT_EQ(logo::coin, coins - F::bowl_price[static_cast<size_t>(second)]);
    // The replaced question must leave nothing behind: OK buys the second bowl alone and charges
    // once.
    EXPECT_EQ(logo::bowl[static_cast<size_t>(first)], "not_buy");
    EXPECT_EQ(logo::bowl[static_cast<size_t>(second)], "buy");
}

TEST_F(PurchaseTest, SelectingAnOwnedItemPlacesItAndReturnsTheOldOne) {
    const int bowl = unlocked_priced("bowl");
    // Marks the bowl as owned without a purchase, so that the tap below can only select it.
    logo::bowl[static_cast<size_t>(bowl)] = "buy";
    logo::bowl_set();
    open_shop("interior", "bowl");
    press("item_btn_" + row(bowl));
    EXPECT_FALSE(is_shown("shop_alram"));
    EXPECT_EQ(logo::bowl[static_cast<size_t>(bowl)], "select");
    // Item 0 was the one in use. It goes back to merely owned, so the category keeps a single
    // selected item.
    EXPECT_EQ(logo::bowl[0], "buy");
    EXPECT_EQ(logo::bowl_sel, bowl);
    EXPECT_EQ(row_label(bowl), "Select");
    EXPECT_EQ(row_label(0), "Have");
    auto* room_bowl = shown("bowl_food")->get_component<engine::Image>();
    // Checks the picture in the room itself, since the stored state could change without the bowl
    // being redrawn.
    EXPECT_EQ(room_bowl->sprite.name(), "bowl_" + row(bowl));

    // A worn item is put on the pet at once.
    const int shirt = unlocked_priced("clothes");
    logo::clothes[static_cast<size_t>(shirt)] = "buy";
    logo::clothes_set();
    open_shop("clothes", "clothes");
    press("item_btn_" + row(shirt));
    EXPECT_EQ(WornItems::clothes_select, shirt);
    EXPECT_EQ(logo::clothes[0], "buy");
}

TEST_F(PurchaseTest, TheToyTabsOddRowsAreThePetsSecondToy) {
    open_shop("interior", "toy");
    // The two kinds take turns down the tab, so the item is the row divided by two: row 3 is item
    // 1 of the second kind and row 2 is item 1 of the first.
    press("item_btn_3");
    EXPECT_EQ(text("alram_txt").find("'" + F::bokbok_name[1] + "'"), 0u);
    press("item_btn_2");
    EXPECT_EQ(text("alram_txt").find("'" + F::toy_name[1] + "'"), 0u);
    press("buy_ok");
    EXPECT_EQ(logo::toy[1], "buy");
    // Both kinds have an item 1, so this makes sure that the purchase did not land in the other
    // list.
    EXPECT_EQ(logo::bbok[1], "not_buy");
}

TEST_F(PurchaseTest, ALockedItemIsBoughtOnlyByItsRubyLockPurchase) {
    logo::level = 0;
    const ItemCategory& cushions = *ItemCategory::named("cousion");
    int locked = -1;
    for (int i = 1; i < cushions.count() && locked < 0; ++i) {
        // At level 0, an item of level 2 or more is taken as locked.
        if (F::cousion_level[static_cast<size_t>(i)] >= 2) locked = i;
    }
    ASSERT_GE(locked, 0);
    const int price = cushions.lock_price(locked);
    open_shop("interior", "cousion");
    EXPECT_TRUE(is_shown("lock_" + row(locked)));
    // The label turns the item's level into a player level, five for each step above the first:
    // level 2 reads Lv5 and level 3 reads Lv10.
    EXPECT_EQ(text("lock_text_" + row(locked)),
              "Lv" + std::to_string(F::cousion_level[static_cast<size_t>(locked)] * 5 - 5));
    press("item_btn_" + row(locked));
    EXPECT_FALSE(is_shown("shop_alram")) << "the row itself sells nothing while locked";
    const int rubies = logo::ruby, coins = logo::coin;
    // The lock has its own button, and its purchase costs lock_price in rubies, although cushions
    // otherwise sell for coins.
    press("lock_buy_" + row(locked));
    press("buy_ok");
    EXPECT_EQ(logo::ruby, rubies - price);
    EXPECT_EQ(logo::coin, coins);
    EXPECT_EQ(logo::cousion[static_cast<size_t>(locked)], "buy");
}

// An outfit is priced in the currency it is sold in; one the player's level cannot buy yet shows its lock
// and no price at all, never a coin price that turns into rubies at the next level.
TEST_F(PurchaseTest, AnOutfitIsPricedInItsOwnCurrencyAndALockedOneNotAtAll) {
    int outfit = -1;
    for (int i = 1; i < F::clothes_num && outfit < 0; ++i) {
        const auto k = static_cast<size_t>(i);
        if (F::clothes_ruby[k] == "ruby" && F::clothes_price[k] > 0 && logo::clothes[k] == "not_buy")
            outfit = i;
    }
    ASSERT_GE(outfit, 0);
    // The same outfit is seen just below its level and then at it. The shop is reopened after each
    // change so that its rows are built for the new level.
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        logo::level = level;
        open_shop("clothes", "clothes");
        const bool locked = level < 2;
        EXPECT_EQ(is_shown("lock_" + row(outfit)), locked);
        EXPECT_EQ(is_shown("ruby_icon_" + row(outfit)), !locked);
        EXPECT_FALSE(is_shown("coin_icon_" + row(outfit)));
        EXPECT_EQ(row_label(outfit),
                  locked ? "" : shop_rules::group_format(F::clothes_price[static_cast<size_t>(outfit)]));
    }
}

TEST_F(PurchaseTest, FoodGoesIntoTheBagByTheAmount) {
    // With the top level, no food can be refused for its lock.
    logo::level = logo::max_level;
    const int food = unlocked_priced("food");
    const std::string id = "food_" + row(food);
    // The slot is worked out before the purchase with the same rule the bag uses, so the test does
    // not depend on what the bag already holds.
    const size_t slot = static_cast<size_t>(shop_rules::bag_slot_for(logo::pocket, id));
    open_shop("food");
    press("item_btn_" + row(food));
    EXPECT_TRUE(is_shown("food_shop_alram"));
    // The amount starts at 1 and goes 2, 3, 2, 3, which tries minus as well as plus.
    press("plus");
    press("plus");
    press("minus");
    press("plus");
    EXPECT_EQ(text("food_amount_txt"), "3");
    const int coins = logo::coin, price = F::food_price[static_cast<size_t>(food)];
    press("food_ok");
    EXPECT_EQ(logo::coin, coins - 3 * price);
    EXPECT_EQ(logo::pocket[slot], id);
    EXPECT_EQ(logo::pocket_num[slot], 3);
    EXPECT_EQ(text("food_count_" + std::to_string(slot)), "x3");

    // A bag of seven other treats takes nothing and charges nothing.
    for (size_t i = 0; i < logo::pocket.size(); ++i) {
        logo::pocket[i] = "biscuit_" + std::to_string(i);
        logo::pocket_num[i] = 1;
    }
    // The bag was filled directly, so it has to be stored before the next purchase.
    logo::pocket_set();
    press("item_btn_" + row(food));
    messages();
    press("food_ok");
    EXPECT_EQ(messages(), std::vector<int>{8});
    EXPECT_EQ(logo::coin, coins - 3 * price);
    // Unlike a short balance, a full bag closes the dialog.
    EXPECT_FALSE(is_shown("food_shop_alram"));

    // Nor does a slot of this food already at the most a count holds.
    logo::pocket[0] = id;
    // With the count at its maximum, the two treats asked for below would overflow it; the
    // purchase must be refused whole and the count left as it is.
    logo::pocket_num[0] = std::numeric_limits<int32_t>::max();
    logo::pocket_set();
    press("item_btn_" + row(food));
    press("plus");
    press("food_ok");
    EXPECT_EQ(messages(), std::vector<int>{8});
    EXPECT_EQ(logo::coin, coins - 3 * price);
    EXPECT_EQ(logo::pocket_num[0], std::numeric_limits<int32_t>::max());
}

TEST_F(PurchaseTest, APreviewShowsTheItemAndLeavingItPutsTheRoomBack) {
    // Set before the shop opens, because only a sleeping dog is moved onto the cushion by the
    // preview.
    Dog::dog_status = "sleep";
    const int cushion = 3;
    open_shop("interior", "cousion");
    press("see_" + row(cushion));
    EXPECT_FALSE(is_shown("shop_win"));
    EXPECT_TRUE(is_shown("see_win"));
    EXPECT_EQ(shown("cusion")->get_component<engine::Image>()->sprite.name(), "cousion_3");
    const engine::Vec3 anchor = shown("dog_sleep_space")->position();
    // The sleeping dog lies on the previewed cushion (brought in from the screen's edge).
    const engine::GameObject& picture = *shown("cusion");
    EXPECT_EQ(shown("star")->position().y, anchor.y);
    // The cushion's left edge is converted from its own coordinates to world ones before it is
    // compared. The dog must lie to the right of that edge and no further right than the sleeping
    // place.
    EXPECT_GT(shown("star")->position().x, picture.world_transform().apply(picture.rect_min()).x);
    EXPECT_LE(shown("star")->position().x, anchor.x);
    // Each cushion has its own height for the sleeping place, so the preview must move the anchor
    // along with the picture.
    EXPECT_EQ(shown("dog_sleep_space")->local_position().y, F::cousion_position[3]);
    press("see_exit");
    EXPECT_TRUE(is_shown("shop_win"));
    EXPECT_EQ(shown("cusion")->get_component<engine::Image>()->sprite.name(), "cousion_0");
    // A preview changes only what is drawn; the cushion is still not owned afterwards.
    EXPECT_EQ(logo::cousion[3], "not_buy");
}

TEST_F(ShopRoomTest, WithBothPetsAPetsTabAsksWhichPetFirst) {
    // Setting cat_first gives the room a cat beside the dog, and only then does the tab need to
    // ask.
    open_room([] { logo::cat_first = 1; });
    open_shop("interior");
    EXPECT_TRUE(is_shown("shop_choice_win"));
    press("shop_choice_cat");
    EXPECT_FALSE(is_shown("shop_choice_win"));
    EXPECT_EQ(std::string(logo::pet), "cat");
    open_shop("interior", "toy");
    // Row 3 again leads to item 1 of the second kind, but for the cat that kind is the scratcher.
    // The pet chosen above decides which list is sold from.
    press("item_btn_3");
    EXPECT_EQ(text("alram_txt").find("'" + F::scratcher_name[1] + "'"), 0u);
    press("buy_ok");
    EXPECT_EQ(logo::scratcher[1], "buy");
    EXPECT_EQ(logo::bbok[1], "not_buy");
}
