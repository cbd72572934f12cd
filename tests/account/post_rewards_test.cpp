// What a mail post pays: by its box, into the profile or the cash bag, with its popup text; deductions
// stop at 0; posts are read with bounds; account commands are applied only with a sound argument.
#include "account/PostRewards.h"
#include "tests/account/account_profile.h"

namespace {

using post_rewards::Box;
using post_rewards::Item;
using post_rewards::Then;

// Builds a post's item list as it arrives: items("coin", "300") gives [{"item": {"item": "coin",
// "itemCount": "300"}}]. Both parameters are JSON values so that a test can also pass the wrong
// type, such as a number for the name.
nlohmann::json items(const nlohmann::json& name, const nlohmann::json& count) {
    return nlohmann::json::array({{{"item", {{"item", name}, {"itemCount", count}}}}});
}

class PostRewardsTest : public AccountProfileTest {};

}  // namespace

// A count may come as text or as a number; both give the same integer.
TEST_F(PostRewardsTest, ItemsAreReadWithBounds) {
    EXPECT_EQ(post_rewards::first_item(items("coin", "300"))->count, 300);
    EXPECT_EQ(post_rewards::first_item(items("coin", 12))->count, 12);
    // In order: an empty list, a negative count, zero, trailing letters, a count too large for 32
    // bits, an empty name, a name that is no string, a post that is no array, and an element that
    // is no object.
    for (const nlohmann::json& bad :
         {nlohmann::json::array(), items("coin", "-3"), items("coin", "0"), items("coin", "3x"),
          items("coin", "99999999999"), items("", "3"), items(5, "3"), nlohmann::json("coin"),
          nlohmann::json::array({"coin"})}) {
        SCOPED_TRACE(bad.dump());
        EXPECT_FALSE(post_rewards::first_item(bad));
    }
}

// The rows share one profile and pay 100 each, so the totals after the loop add up what the whole
// table paid. A row without a popup must have paid nothing into them.
TEST_F(PostRewardsTest, EachBoxPaysItsOwnItemsWithTheirPopup) {
    struct Case {
        Box box;
        const char* item;
        const char* language;
        const char* text;  // "" for no popup
        // Compared only when a popup is expected; the 0 in the other rows is filler.
        size_t icon;
    };
    const Case cases[] = {
        {Box::coupon, "coin", "English", "100Coin", 2},
        {Box::rank, "coin", "English", "Coin100", 2},
        {Box::rank, "ruby", "Korean", "루비100개", 1},
        {Box::admin, "skin", "Japanese", "100 Skin change ticket", 8},
        {Box::coupon, "feel", "English", "100 Luxury\nHeart potion", 7},
        {Box::rank, "skin", "English", "", 0},
        {Box::coupon, "mcoin", "English", "", 0},
        {Box::admin, "nothing", "English", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const auto outcome = post_rewards::apply(c.box, Item{c.item, 100}, "", c.language);
        ASSERT_EQ(outcome.popup.has_value(), *c.text != '\0');
        if (outcome.popup) {
            EXPECT_EQ(outcome.popup->first, c.icon);
            EXPECT_EQ(outcome.popup->second, c.text);
        }
    }
    // The coupon and rank rows pay 100 coins each, which makes 200. Only the admin row pays skin
    // tickets, since the rank box does not pay that item.
    EXPECT_EQ(logo::coin, 200);
    EXPECT_EQ(logo::ruby, 100);
    EXPECT_EQ(logo::skin_ticket, 100);
    EXPECT_EQ(logo::pocket_cash[0], "feel");
}

// pocket_cash holds the item names and pocket_cash_num their counts, matched by index.
TEST_F(PostRewardsTest, ACashItemNeedsASlotOfItsOwnOrAnEmptyOne) {
    logo::pocket_cash = {"energy", "", "hungry", "all", "feel"};
    logo::pocket_cash_num = {1, 0, 2, 1, 1};
    EXPECT_TRUE(post_rewards::can_take({"hungry", 1}));
    post_rewards::apply(Box::admin, {"hungry", 3}, "", "English");
    EXPECT_EQ(logo::pocket_cash_num[2], 5) << "the slot that holds it, not the empty one before it";
    // Now no slot is empty and none holds "feel", so that item has nowhere to go. Coins go into
    // the profile and need no slot.
    logo::pocket_cash = {"energy", "expx2", "hungry", "all", "skin"};
    EXPECT_FALSE(post_rewards::can_take({"feel", 1}));
    EXPECT_TRUE(post_rewards::can_take({"coin", 1}));
    // apply checks for room itself: without it there is no popup, even if the caller never asked
    // can_take.
    EXPECT_FALSE(post_rewards::apply(Box::coupon, {"feel", 1}, "", "English").popup);
}

TEST_F(PostRewardsTest, DeductionsStopAtZeroAndMissingTicketsCostRubies) {
    logo::coin = 100;
    logo::ruby = 1500;
    logo::skin_ticket = 2;
    // Taking 500 from 100 leaves 0, and the command still counts as applied.
    EXPECT_TRUE(post_rewards::apply(Box::admin, {"mcoin", 500}, "", "English").command_applied);
    EXPECT_EQ(logo::coin, 0);
    // Two of the five tickets are held, so three are missing. They cost 1200 rubies, 400 each,
    // which takes 1500 down to 300.
    post_rewards::apply(Box::admin, {"mskin", 5}, "", "English");
    EXPECT_EQ(logo::skin_ticket, 0);
    EXPECT_EQ(logo::ruby, 300);
    post_rewards::apply(Box::admin, {"mruby", 1000}, "", "English");
    EXPECT_EQ(logo::ruby, 0);
}

// The third argument of apply carries the command's value: a login type or a user id.
TEST_F(PostRewardsTest, AccountCommandsAreAppliedOnlyWithASoundArgument) {
    logo::login_type = "google";
    logo::uuid = "mine";
    // An unlisted login type, an empty one, and a valid word with something appended: the whole
    // argument has to match, not just its beginning.
    for (const char* bad : {"facebook", "", "uuid;drop"}) {
        const auto outcome = post_rewards::apply(Box::admin, {"login_type", 1}, bad, "English");
        EXPECT_EQ(outcome.then, Then::nothing);
        EXPECT_FALSE(outcome.command_applied);
    }
    EXPECT_EQ(post_rewards::apply(Box::admin, {"uuid", 1}, "bad id with spaces", "English").then,
              Then::nothing);
    // Checked after all the refusals, so none of them may have changed either field on the way.
    EXPECT_EQ(std::string(logo::login_type), "google");
    EXPECT_EQ(std::string(logo::uuid), "mine");

    // Letters, digits, a hyphen and an underscore pass. Setting the id also switches the login
    // type to "uuid" and clears the token login flag, and the caller is told to reboot.
    EXPECT_EQ(post_rewards::apply(Box::admin, {"uuid", 1}, "abc-123_X", "English").then, Then::reboot);
    EXPECT_EQ(std::string(logo::login_type), "uuid");
    EXPECT_EQ(std::string(logo::uuid), "abc-123_X");
    EXPECT_FALSE(logo::token_login_check);
    EXPECT_EQ(post_rewards::apply(Box::admin, {"login_type", 1}, "apple", "English").then, Then::reboot);
    EXPECT_EQ(std::string(logo::login_type), "apple");
    EXPECT_EQ(post_rewards::apply(Box::admin, {"reset", 1}, "", "English").then, Then::reset);
    // The same item that resets the account from the admin box does nothing from the coupon box.
    EXPECT_EQ(post_rewards::apply(Box::coupon, {"reset", 1}, "", "English").then, Then::nothing);
}
