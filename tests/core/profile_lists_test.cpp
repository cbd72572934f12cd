/*
 * Stores the player's lists as comma-ended texts, reloads them and compares both the arrays and
 * the stored texts. Data goes from the static arrays through the set functions into the current
 * preference store, and comes back through get_all or load_pocket_cash. Some tests put texts
 * straight into the store to see how a reload fills, trims or resets a list. The arrays are
 * static, so they are cleared between a write and the reload; otherwise old contents could pass
 * for loaded ones.
 */
#include <algorithm>
#include <functional>
#include <span>

#include "core/EncryptedPlayerPrefs.h"
#include "core/WornItems.h"
#include "core/logo.h"
#include "tests/core/profile_fixture.h"

namespace {

// Reads through the encrypted layer, so a raw text with no matching tag does not come back as it
// stands.
std::string stored(const char* key) { return EncryptedPlayerPrefs::GetString(key); }

// Writes the form the lists are stored in, with a comma after the last element too: repeat("buy",
// 2) gives "buy,buy,".
std::string repeat(const std::string& element, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += element + ",";
    return text;
}

// Equals the number of stored elements, because each one is ended by its own comma.
size_t commas(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), ','));
}

// Lets one test run over lists of different lengths. The span refers to the live array, so writing
// through it changes the game's own list.
struct ItemList {
    const char* key;
    std::span<std::string> list;
    void (*serialise)();
    // The index that follows the list's "select" entry after a reload; none for lists without one.
    std::function<int()> selection;
};

// The selection functions read their index when called, so they give the value after the reload
// and not the one from when this table was built.
std::vector<ItemList> item_lists() {
    using W = WornItems;
    return {
        {"wall", logo::wall, logo::wall_set, [] { return int(logo::wall_sel); }},
        {"floor", logo::floor, logo::floor_set, [] { return int(logo::floor_sel); }},
        {"carpet", logo::carpet, logo::carpet_set, [] { return int(logo::carpet_sel); }},
        {"bowl", logo::bowl, logo::bowl_set, nullptr},
        {"cousion", logo::cousion, logo::cousion_set, nullptr},
        {"toilet", logo::toilet, logo::toilet_set, nullptr},
        {"toy", logo::toy, logo::toy_set, nullptr},
        {"bbok", logo::bbok, logo::bbok_set, nullptr},
        {"clothes", logo::clothes, logo::clothes_set, [] { return W::clothes_select; }},
        {"neck", logo::neck, logo::neck_set, [] { return W::neck_select; }},
        {"hat", logo::hat, logo::hat_set, [] { return W::hat_select; }},
        {"cat_cousion", logo::cat_cousion, logo::cat_cousion_set, nullptr},
        {"cat_toilet", logo::cat_toilet, logo::cat_toilet_set, nullptr},
        {"scratcher", logo::scratcher, logo::scratcher_set, nullptr},
        {"cat_clothes", logo::cat_clothes, logo::cat_clothes_set, [] { return W::cat_clothes_select; }},
        {"cat_neck", logo::cat_neck, logo::cat_neck_set, [] { return W::cat_neck_select; }},
        {"cat_hat", logo::cat_hat, logo::cat_hat_set, [] { return W::cat_hat_select; }},
    };
}

}  // namespace

using ProfileListsTest = ProfileTest;

TEST_F(ProfileListsTest, ItemListsAreStoredWholeAndReloadAsTheyWere) {
    const auto lists = item_lists();
    std::vector<std::vector<std::string>> written;
    for (const auto& item : lists) {
        std::string expected;
        for (size_t i = 0; i < item.list.size(); ++i) {
            // The last element is the selected one, so the expected index is the size less one. It
            // differs from the start value 0, and a selection that was not reloaded would show.
            item.list[i] = i + 1 == item.list.size() ? "select" : i % 3 == 1 ? "buy" : "not_buy";
            expected += item.list[i] + ",";
        }
        // A copy is needed, since item.list is only a view of the array that clear_lists empties
        // below.
        written.emplace_back(item.list.begin(), item.list.end());
        item.serialise();
        EXPECT_EQ(stored(item.key), expected) << item.key;
    }
    // Clears the arrays but not the store, so whatever get_all brings back was read from the
    // stored texts.
    logo::clear_lists();
    logo::get_all();
    for (size_t n = 0; n < lists.size(); ++n) {
        const auto& item = lists[n];
        EXPECT_TRUE(std::equal(item.list.begin(), item.list.end(), written[n].begin())) << item.key;
        // An empty std::function throws when called, so lists without a selection are skipped.
        if (item.selection) {
            EXPECT_EQ(item.selection(), int(item.list.size()) - 1) << item.key;
        }
    }
}

// Covers the lists that are not shop states: bags, counts, flags, fractions, positions and
// achievements. Empty slots, a negative count and a seven-digit position such as -98.99997 must
// all come back unchanged.
TEST_F(ProfileListsTest, OtherListsKeepTheirFormAndReload) {
    logo::pocket = {"food_0", "biscuit_0", "", "", "", "", ""};
    logo::pocket_num = {3, 1, 0, 0, 0, 0, 0};
    logo::pocket_cash = {"expx2", "", "all", "", ""};
    logo::pocket_cash_num = {2, 0, 1, 0, 0};
    logo::poo_ = {true, false, true};
    logo::poo_cat = {false, true, false};
    logo::training = {1.0f, 0.5f, 0.0f, 0.25f};
    logo::interior_location_x = logo::default_interior_location_x;
    logo::interior_location_y = logo::default_interior_location_y;
    logo::achievement_lv = {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3};
    logo::achievement_num = {0, 3000, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, -4, 7};
    logo::pocket_set();
    logo::pocket_cash_set();
    logo::poo_set();
    logo::cat_poo_set();
    logo::training_set();
    logo::interior_location_set();
    logo::achievement_set();

    const std::pair<const char*, const char*> texts[] = {
        {"pocket", "food_0,biscuit_0,,,,,,"},
        {"pocket_num", "3,1,0,0,0,0,0,"},
        {"pocket_cash", "expx2,,all,,,"},
        {"pocket_cash_num", "2,0,1,0,0,"},
        {"poo_", "True,False,True,"},
        {"cat_poo_", "False,True,False,"},
        {"training", "1,0.5,0,0.25,"},
        {"interior_location_x", "448,-431,-448,-98.99997,422,-28,-1,416,-414,142.1363,"},
        {"interior_location_y", "197,-382,168,-388,-407,-330.6139,200,253,305,-300,"},
        {"achievement_lv", "1,2,0,0,0,0,0,0,0,0,0,0,0,3,"},
        {"achievement_num", "0,3000,5,0,0,0,0,0,0,0,0,0,-4,7,"},
    };
    for (const auto& [key, text] : texts) EXPECT_EQ(stored(key), text) << key;

    // These are copies of the arrays, taken before clear_lists empties the originals.
    auto pocket = logo::pocket;
    auto pocket_num = logo::pocket_num;
    auto pocket_cash = logo::pocket_cash;
    auto pocket_cash_num = logo::pocket_cash_num;
    auto poo = logo::poo_;
    auto poo_cat = logo::poo_cat;
    auto training = logo::training;
    auto lv = logo::achievement_lv;
    auto num = logo::achievement_num;
    logo::clear_lists();
    logo::get_all();
    // The cash bag has a loader of its own, which is called here after the other lists.
    logo::load_pocket_cash();
    EXPECT_EQ(logo::pocket, pocket);
    EXPECT_EQ(logo::pocket_num, pocket_num);
    EXPECT_EQ(logo::pocket_cash, pocket_cash);
    EXPECT_EQ(logo::pocket_cash_num, pocket_cash_num);
    EXPECT_EQ(logo::poo_, poo);
    EXPECT_EQ(logo::poo_cat, poo_cat);
    EXPECT_EQ(logo::training, training);
    EXPECT_EQ(logo::interior_location_x, logo::default_interior_location_x);
    EXPECT_EQ(logo::interior_location_y, logo::default_interior_location_y);
    EXPECT_EQ(logo::achievement_lv, lv);
    EXPECT_EQ(logo::achievement_num, num);
}

// Storing also rounds the live array to seven digits: 0.123456789 becomes 0.1234568 in both
// places. The running game and a later reload therefore work with the same number.
TEST_F(ProfileListsTest, AStoredListIsReadBackIntoItsArray) {
    logo::training = {0.123456789f, 2.0f / 3.0f, 0.0f, 1.0f};
    logo::training_set();
    EXPECT_EQ(stored("training"), "0.1234568,0.6666667,0,1,");
    EXPECT_EQ(logo::training[0], 0.1234568f) << "the array holds what the store holds";
    EXPECT_EQ(logo::training[1], 0.6666667f);
}

// Each case stores some texts (or damages them), reloads every list and checks what came back.
TEST_F(ProfileListsTest, ReloadRepairsWhatIsMissingOrDamaged) {
    // The setup gets the raw store so that it can also write entries without a tag; the check runs
    // after the reload.
    struct Case {
        const char* what;
        std::function<void(engine::PreferenceStore&)> setup;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"a catalog that grew since the list was stored",
         [](auto&) {
             // Stores 3 + 51 + 1 = 55 elements, with indexes 0 to 54, for a wall list of 59. The
             // reload must keep those, add "not_buy" at 55 to 58 and store the longer list.
             EncryptedPlayerPrefs::SetString("wall", "buy,buy,select," + repeat("not_buy", 51) + "buy,");
         },
         [] {
             EXPECT_EQ(logo::wall[2], "select");
             EXPECT_EQ(logo::wall[54], "buy");
             EXPECT_EQ(logo::wall[55], "not_buy");
             EXPECT_EQ(logo::wall[58], "not_buy");
             EXPECT_EQ(commas(stored("wall")), 59u);
             EXPECT_EQ(logo::wall_sel, 2);
         }},
        {"a missing wall list keeps the selection key", [](auto&) { logo::wall_sel = 7; },
         [] {
             // No wall is marked "select" in the rebuilt list, so there is no new index to follow
             // and the 7 stays. The wardrobe case below differs: its first item is selected and
             // the index goes back to 0.
             EXPECT_EQ(stored("wall"), repeat("not_buy", 59));
             EXPECT_EQ(logo::wall_sel, 7);
         }},
        {"a list whose tag fails is rebuilt", [](auto& store) { store.set_string("bowl", "select,buy,"); },
         [] { EXPECT_EQ(stored("bowl"), repeat("not_buy", 41)); }},
        {"a missing wardrobe list selects its starting item", [](auto&) { WornItems::clothes_select = 5; },
         [] {
             EXPECT_EQ(stored("clothes"), "select," + repeat("not_buy", 32));
             EXPECT_EQ(WornItems::clothes_select, 0);
         }},
        {"a short wardrobe list keeps what it has",
         [](auto&) { EncryptedPlayerPrefs::SetString("cat_hat", "buy,select,"); },
         [] {
             // The two stored elements stay and 19 are added, 21 in all; the index follows
             // "select" to 1.
             EXPECT_EQ(stored("cat_hat"), "buy,select," + repeat("not_buy", 19));
             EXPECT_EQ(WornItems::cat_hat_select, 1);
         }},
        {"training stored with two elements",
         [](auto&) { EncryptedPlayerPrefs::SetString("training", "1,0.5,"); },
         [] {
             EXPECT_EQ(logo::training, (std::array<float, 4>{1.0f, 0.5f, 0.0f, 0.0f}));
             // The filled list is written back, so the store is complete again after one reload.
             EXPECT_EQ(stored("training"), "1,0.5,0,0,");
         }},
        {"number pieces that are no numbers read 0",
         [](auto&) {
             // A bad piece costs only its own slot: "abc" reads 0 and the 0.5 after it still lands
             // in slot 1.
             EncryptedPlayerPrefs::SetString("training", "abc,0.5,1,1,");
             EncryptedPlayerPrefs::SetString("pocket", "food_0,food_3,,,,,,");
             EncryptedPlayerPrefs::SetString("pocket_num", "2,x,,,,,,");
         },
         [] {
             EXPECT_EQ(logo::training, (std::array<float, 4>{0.0f, 0.5f, 1.0f, 1.0f}));
             EXPECT_EQ(logo::pocket_num[0], 2);
             EXPECT_EQ(logo::pocket_num[1], 0);
         }},
        {"a poo piece that is no bool leaves the flag as it was",
         [](auto&) {
             // Each flag starts opposite to what a wrong reading would leave unnoticed: "yes" must
             // leave the first true, while the other two must change to False and True.
             logo::poo_ = {true, true, false};
             EncryptedPlayerPrefs::SetString("poo_", "yes,False,True,");
         },
         [] {
             EXPECT_EQ(logo::poo_, (std::array<bool, 3>{true, false, true}));
         }},
        {"missing poo flags are false",
         [](auto&) {
             // Unlike a single unreadable piece, a missing text does not leave the old flags in
             // place.
             logo::poo_cat = {true, true, true};
         },
         [] {
             EXPECT_EQ(logo::poo_cat, (std::array<bool, 3>{false, false, false}));
             EXPECT_EQ(stored("cat_poo_"), "False,False,False,");
         }},
        {"a missing food bag is empty",
         [](auto&) { logo::pocket = {"food_0", "x", "x", "x", "x", "x", "x"}; },
         [] {
             // Seven commas stand for seven empty slots, so the old names in memory are not
             // written out as the new bag.
             EXPECT_EQ(stored("pocket"), ",,,,,,,");
             EXPECT_EQ(stored("pocket_num"), "0,0,0,0,0,0,0,");
         }},
        {"a room object without its x stands at the origin",
         [](auto&) {
             // The x of object 3 is empty and the y text has only nine pieces, the ninth of them
             // empty.
             EncryptedPlayerPrefs::SetString("interior_location_x", "1,2,3,,5,6,7,8,9,10,");
             EncryptedPlayerPrefs::SetString("interior_location_y", "-1,-2,-3,-4,-5,-6,-7,-8,,");
         },
         [] {
             EXPECT_EQ(logo::interior_location_x[3], 0.0f);
             // The stored y was -4, but a missing x resets both coordinates. The other way round
             // only y becomes 0: object 8 keeps its x of 9.
             EXPECT_EQ(logo::interior_location_y[3], 0.0f);
             EXPECT_EQ(logo::interior_location_x[8], 9.0f);
             EXPECT_EQ(logo::interior_location_y[8], 0.0f);
             EXPECT_EQ(logo::interior_location_y[9], 0.0f);
             EXPECT_EQ(stored("interior_location_x"), "1,2,3,0,5,6,7,8,9,10,");
         }},
        {"achievement counts shorter than the levels read 0 and nothing is written",
         [](auto&) {
             EncryptedPlayerPrefs::SetString("achievement_lv", repeat("1", 14));
             EncryptedPlayerPrefs::SetString("achievement_num", "4,3000,");
         },
         [] {
             EXPECT_EQ(logo::achievement_num[1], 3000);
             EXPECT_EQ(logo::achievement_num[2], 0);
             EXPECT_EQ(logo::achievement_lv[13], 1);
             // With all 14 levels present, the short counts are filled in memory only and their
             // stored text stays short.
             EXPECT_EQ(stored("achievement_num"), "4,3000,");
         }},
        {"achievement levels that stop early clear both lists from there",
         [](auto&) {
             // The levels decide the length: only three are stored, so from index 3 on the counts
             // become 0 too, although all 14 of them were stored as 9.
             EncryptedPlayerPrefs::SetString("achievement_lv", "2,2,2,");
             EncryptedPlayerPrefs::SetString("achievement_num", repeat("9", 14));
         },
         [] {
             EXPECT_EQ(logo::achievement_lv[2], 2);
             EXPECT_EQ(logo::achievement_num[2], 9);
             EXPECT_EQ(logo::achievement_num[3], 0);
             EXPECT_EQ(stored("achievement_lv"), "2,2,2," + repeat("0", 11));
             EXPECT_EQ(stored("achievement_num"), repeat("9", 3) + repeat("0", 11));
         }},
        {"extra pieces: the dog's furniture is stored again, the cat's only when it had to be filled",
         [](auto&) {
             // Fifty pieces are more than either list holds. The dog's list of 46 is trimmed in
             // the store, while the cat's text stays at 50 and only its array is filled. The
             // scratcher list is missing here, so it is filled and stored.
             EncryptedPlayerPrefs::SetString("cousion", repeat("buy", 50));
             EncryptedPlayerPrefs::SetString("cat_cousion", repeat("buy", 50));
         },
         [] {
             EXPECT_EQ(stored("cousion"), repeat("buy", 46));
             EXPECT_EQ(stored("cat_cousion"), repeat("buy", 50));
             EXPECT_EQ(logo::cat_cousion[45], "buy");
             EXPECT_EQ(stored("scratcher"), repeat("not_buy", 20));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The store and the arrays are cleared before the setup, which writes to both; clearing
        // afterwards would wipe the case. Without it, the texts of the previous case would still
        // be there.
        store.delete_all();
        logo::clear_lists();
        c.setup(store);
        logo::get_all();
        c.check();
    }
}

// A bag whose first slot is empty comes back wholly empty, so "feel" and its count of 3 are
// dropped. Names without a stored count keep their slot with a count of 0, as "hungry" does. A
// null text means the entry is not stored at all.
TEST_F(ProfileListsTest, TheCashBagReloadsWholeOrEmpty) {
    struct Case {
        const char* names;
        const char* counts;
        std::array<std::string, 5> bag;
        std::array<int, 5> bag_counts;
    };
    const Case cases[] = {
        {"expx2,,,,,", "2,0,0,0,0,", {"expx2", "", "", "", ""}, {2, 0, 0, 0, 0}},
        {",feel,,,,", "0,3,0,0,0,", {"", "", "", "", ""}, {0, 0, 0, 0, 0}},
        {"all,hungry,", "1,", {"all", "hungry", "", "", ""}, {1, 0, 0, 0, 0}},
        {nullptr, nullptr, {"", "", "", "", ""}, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        store.delete_all();
        if (c.names) EncryptedPlayerPrefs::SetString("pocket_cash", c.names);
        if (c.counts) EncryptedPlayerPrefs::SetString("pocket_cash_num", c.counts);
        // The marks show up if the loader leaves a slot untouched. The counts are not reset here
        // and still hold the previous case's numbers, so leftovers there would fail too.
        logo::pocket_cash = {"x", "x", "x", "x", "x"};
        logo::load_pocket_cash();
        EXPECT_EQ(logo::pocket_cash, c.bag) << (c.names ? c.names : "missing");
        EXPECT_EQ(logo::pocket_cash_num, c.bag_counts) << (c.names ? c.names : "missing");
        // The bag is written back at its full five slots even when it was short: "all,hungry," has
        // two commas before the load.
        EXPECT_EQ(commas(stored("pocket_cash")), 5u);
    }
}

// The start state of an item list is empty texts, not "not_buy"; those come in only when a list is
// loaded.
TEST_F(ProfileListsTest, ClearingPutsEveryListBackToItsStartState) {
    logo::wall.fill("buy");
    logo::cat_hat[3] = "select";
    logo::pocket_num[0] = 3;
    logo::poo_cat[1] = true;
    logo::interior_location_y[9] = 2.0f;
    logo::achievement_lv.fill(4);
    logo::achievement_num[1] = 3000;
    logo::clear_lists();
    EXPECT_TRUE(std::all_of(logo::wall.begin(), logo::wall.end(), [](const auto& s) { return s.empty(); }));
    EXPECT_EQ(logo::cat_hat[3], "");
    EXPECT_EQ(logo::pocket_num[0], 0);
    EXPECT_FALSE(logo::poo_cat[1]);
    EXPECT_EQ(logo::interior_location_y[9], 0.0f);
    EXPECT_EQ(logo::achievement_lv, (std::array<int, 14>{}));
    EXPECT_EQ(logo::achievement_num[1], 0);
}
