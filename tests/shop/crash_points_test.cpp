// A purchase or a reward killed right after any of its durable writes: after a restart the store holds
// all of it or none of it.
#include <string>
#include <vector>

#include "core/logo.h"
#include "shop/ItemCategory.h"
#include "tests/shop/shop_room.h"
#include "tests/support/CrashPoints.h"

namespace {

// The top level and large balances keep locks and shortfalls out of the way, so a purchase here
// can be stopped only by the simulated kill.
class CrashPointTest : public ShopRoomTest {
  protected:
    void SetUp() override {
        open_room([] {
            logo::coin = 500000;
            logo::ruby = 500000;
            logo::level = logo::max_level;
        });
    }

    // Finds the first item that has a price and is open at the current level, or -1 if there is
    // none. The search starts at 1 and so passes over item 0.
    static int first_priced(const char* kind) {
        const ItemCategory& c = *ItemCategory::named(kind);
        for (int i = 1; i < c.count(); ++i) {
            if (c.prices[static_cast<size_t>(i)] > 0 && !c.row(i, logo::level).locked(logo::level)) return i;
        }
        return -1;
    }
};

TEST_F(CrashPointTest, APurchaseIsWholeOrNotThere) {
    struct Case {
        const char* tab;
        const char* sub_tab;
        const char* kind;
        const char* ok;
        std::vector<std::string> keys;
    };
    // The keys are the stored values that one purchase must change together: the currency paid and
    // the item's state. Food has three, because the bag keeps its ids and counts under separate
    // keys.
    const std::vector<Case> cases{
        {"interior", "bowl", "bowl", "buy_ok", {"Money", "bowl"}},
        {"house", "wall", "wall", "buy_ok", {"Ruby", "wall"}},
        {"food", "", "food", "food_ok", {"Money", "pocket", "pocket_num"}},
    };
    for (const Case& c : cases) {
        const int item = first_priced(c.kind);
        ASSERT_GE(item, 0) << c.kind;
        open_shop(c.tab, c.sub_tab);
        press("item_btn_" + std::to_string(item));
        ASSERT_TRUE(is_shown(std::string(c.ok) == "food_ok" ? "food_shop_alram" : "shop_alram")) << c.kind;
        const int commits = crash_points::kill_at_each_commit(folder.path(), c.keys, [&] { press(c.ok); });
        // With no commits there would have been no point to kill at, and the check would pass
        // without testing anything.
        EXPECT_GE(commits, 1) << c.kind;
        press(std::string(c.ok) == "food_ok" ? "food_cancel" : "buy_cancel");
    }
}

TEST_F(CrashPointTest, AVideoRewardIsWholeOrNotThere) {
    open_shop();
    // One video touches the money, both achievement lists and the video counter, so a partial
    // reward could show up in any of the four.
    const int commits = crash_points::kill_at_each_commit(
        folder.path(), {"Money", "achievement_lv", "achievement_num", "Oneday_video_c"},
        [&] { press("video1"); });
    EXPECT_GE(commits, 1);
}

}  // namespace
