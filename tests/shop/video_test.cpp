// The rewarded-video offers of the cash-item window: what each one pays, the daily limits, the new game
// day's limits, the counters and the lotto.
#include <string>
#include <vector>

#include "core/logo.h"
#include "core/seams/Missions.h"
#include "tests/shop/shop_room.h"

namespace {

class VideoTest : public ShopRoomTest {
  protected:
    // Half-full energies leave room for a reward to raise them. Reading the messages and rewards
    // at the end drops what the opening logged, so each test starts with its own lines.
    void SetUp() override {
        open_room([] {
            logo::energy = 0.5f;
            logo::cat_energy = 0.5f;
        });
        open_shop();
        messages();
        new_log("reward");
    }
};

}  // namespace

TEST_F(VideoTest, EachOfferPaysItsRewardAfterTheVideo) {
    struct Case {
        const char* offer;
        std::vector<std::string> rewards;
        ProfileInt* views;
    };
    // The two energy offers point to the same counter, so it grows by one in each of their rounds.
    // The last offer has no counter here, hence the null pointer that the loop checks before
    // reading.
    const std::vector<Case> cases{{"video", {"reward 15 Ruby"}, &logo::oneday_video},
                                  {"video1", {"reward 1000 Coin"}, &logo::oneday_video_c},
                                  {"energy_video", {"reward Energy drink"}, &logo::oneday_video_e},
                                  {"video2", {}, &logo::oneday_video_e},
                                  {"dog_video", {}, nullptr}};
    for (const Case& c : cases) {
        // The video2 offer closes the shop window, so each round makes sure that it is open.
        open_shop();
        // The values are taken anew in each round because earlier offers have already changed
        // them; oneday_video_e, for example, is 0 before energy_video and 1 before video2.
        const int rubies = logo::ruby, coins = logo::coin, views = c.views ? int(*c.views) : 0;
        const float energy = logo::energy;
        const int shows = fakes.ads->rewarded.show_count();
        press(c.offer);
        EXPECT_EQ(fakes.ads->rewarded.show_count(), shows + 1) << c.offer;
        EXPECT_EQ(new_log("reward"), c.rewards) << c.offer;
        if (c.views) {
            EXPECT_EQ(*c.views, views + 1) << c.offer;
        }
        const std::string offer = c.offer;
        if (offer == "video") {
            EXPECT_EQ(logo::ruby, rubies + 15);
        } else if (offer == "video1") {
            EXPECT_EQ(logo::coin, coins + 1000);
        } else if (offer == "energy_video") {
            EXPECT_EQ(logo::pocket_cash[0], "energy");
        } else if (offer == "video2") {
            // The tolerance leaves room for the small change of energy while the frames run.
            EXPECT_NEAR(logo::energy, energy + 0.2f, 0.005f) << "only the dog is adopted";
            EXPECT_FALSE(is_shown("shop_win"));
        } else if (offer == "dog_video") {
            EXPECT_EQ(Missions::dog_mission_num, 0);
        }
    }
}

TEST_F(VideoTest, ALimitReachedShowsItsMessageUntilTheNextGameDay) {
    // Both counters start one below their limit. The first video press makes 12 and the second is
    // refused; energy_video then makes 2, so video2 and the repeated energy_video are refused too.
    // That gives the three messages numbered 31.
    logo::oneday_video = 11;
    logo::oneday_video_e = 1;
    press("video");
    EXPECT_EQ(text("video_count"), "12/12");
    press("video");
    press("energy_video");
    press("video2");
    press("energy_video");
    EXPECT_EQ(messages(), (std::vector<int>{31, 31, 31}));
    EXPECT_EQ(logo::oneday_video_e, 2) << "the two energy offers share their limit";
    const int shows = fakes.ads->rewarded.show_count();
    press("video");
    EXPECT_EQ(messages(), std::vector<int>{31});
    // A refused offer must not start an ad, so the player never watches one without a reward.
    EXPECT_EQ(fakes.ads->rewarded.show_count(), shows);

    // The same day again: still used up (the account's login starts a new game day, see
    // tests/account/account_room_test.cpp).
    open_room();
    open_shop();
    EXPECT_EQ(text("video_count"), "12/12");
}

TEST_F(VideoTest, TheBadgesShowWhileOffersAreLeft) {
    logo::oneday_video_l = 5;
    logo::oneday_video = 12;
    logo::oneday_video_c = 10;
    logo::oneday_video_e = 0;
    // The window is already open from SetUp, with the counters as they were then. It is closed and
    // opened again so that the badges are worked out from the values set above.
    open_shop("cash");
    press("back");
    open_shop();
    EXPECT_FALSE(is_shown("notice_0"));
    EXPECT_FALSE(is_shown("notice_1"));
    EXPECT_TRUE(is_shown("notice_2"));
    EXPECT_EQ(text("coin_title_txt"), "1000Coins");
}

TEST_F(VideoTest, TheLottoDrawsOnTheTapAndCountsThePaidPrize) {
    press("lotto");
    EXPECT_TRUE(is_shown("lotto_win"));
    EXPECT_EQ(logo::oneday_video_l, 0) << "the view counts once its prize is paid";
    const int coins = logo::coin, rubies = logo::ruby;
    press("lotto_click");
    seconds(1);
    EXPECT_EQ(new_log("lotto prize").size(), 1u);
    EXPECT_EQ(logo::oneday_video_l, 1);
    // The prize may be coins, rubies or a potion, so a change in any one of the three is enough.
    // The test does not depend on which prize the seed draws.
    EXPECT_TRUE(logo::coin != coins || logo::ruby != rubies || !std::string(logo::pocket_cash[0]).empty());
    // After the draw the button goes first, which prevents a second draw, and the window follows
    // within the next two seconds.
    EXPECT_FALSE(is_shown("lotto_click"));
    seconds(2);
    EXPECT_FALSE(is_shown("lotto_win"));
}

TEST_F(VideoTest, ADrinkTheFullBagCannotTakeIsNeitherGivenNorCounted) {
    // No slot is empty and none holds "energy", so the drink has nowhere to go. The bag is copied
    // below to show that the refusal changes no slot.
    logo::pocket_cash = {"all", "feel", "hungry", "expx2", "all"};
    logo::pocket_cash_num = {1, 1, 1, 1, 1};
    logo::pocket_cash_set();
    const auto bag = logo::pocket_cash;
    press("energy_video");
    EXPECT_EQ(messages(), std::vector<int>{8});
    EXPECT_EQ(new_log("reward"), std::vector<std::string>{});
    // The view is not counted either, so the offer is still there once the player has made room.
    EXPECT_EQ(logo::oneday_video_e, 0);
    EXPECT_EQ(logo::pocket_cash, bag);
    EXPECT_EQ(text("video2_count"), "0/2");
}
