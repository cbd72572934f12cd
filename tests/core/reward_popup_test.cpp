/*
 * Drives the reward popup from outside: a test fills slots with effect_start or effect_start_pack,
 * presses buttons by name or calls video_btn, then lets engine time pass and looks at what is
 * shown, logged and paid. Bonus requests go through the static Ads::scrip into a recording object
 * that SetUp installs and TearDown takes out. Objects of one slot share its number, so slot 0 has
 * reward_slot_0, reward_ad_0 and reward_title_0. A press on a slot closes it only after about a
 * second, while a paid ad press empties it at once.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/SharedServices.h"
#include "core/buy_effect.h"
#include "core/seams/HouseAd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "service_fixture.h"

namespace {

// Ads that only note the popup bonuses they are asked to pay.
class BonusAds : public HouseAd {
  public:
    // Keeps repeats and their order, so a bonus paid twice shows up as a second entry.
    std::vector<std::pair<std::string, int>> asked;
    // Without this yes the ad button does nothing, as the test with a plain HouseAd shows.
    bool pays_popup_bonus() const override { return true; }
    void popup_bonus_ad(const std::string& kind, int amount) override { asked.emplace_back(kind, amount); }
};

class RewardPopupTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        engine.construct([&] { popup = &build_reward_popup(engine.active_scene(), canvas); });
        Ads::scrip = &ads;
    }
    // The static points into this fixture, so it must be cleared before the fixture dies or the
    // next user would follow a dangling pointer.
    void TearDown() override { Ads::scrip = nullptr; }

    bool slot_shown(int k) const { return shown("reward_slot_" + std::to_string(k)); }
    std::string slot_text(int k) const { return popup->name_txt[static_cast<size_t>(k)]->text; }
    // Uses find_any where shown() uses find, so a button that is hidden can still be pressed. The
    // name must exist and carry a Button, because neither result is checked.
    void press(const std::string& name) { engine.find_any(name)->get_component<engine::Button>()->click(); }

    buy_effect* popup = nullptr;
    // The uneven size of 60 by 40 lets a test see that the slot's image takes its size from the
    // sprite.
    engine::Sprite icon = engine::Sprite::placeholder("coin_icon", {60, 40});
    BonusAds ads;
    // Bound to a member of ads, so it has to be declared after it.
    std::vector<std::pair<std::string, int>>& ads_asked = ads.asked;
};

}  // namespace

// Six rewards go in, numbered 0 to 5. "5Coin" finds no free slot and must leave no log line
// either, hence five lines and not six.
TEST_F(RewardPopupTest, FiveRewardsTakeTheFiveSlotsAndASixthIsDropped) {
    for (int n = 0; n < 6; ++n) popup->effect_start(icon, std::to_string(n) + "Coin");
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(slot_shown(k));
        EXPECT_EQ(slot_text(k), std::to_string(k) + "Coin");
        EXPECT_FALSE(shown("reward_ad_" + std::to_string(k)));
    }
    EXPECT_EQ(log_lines("reward").size(), 5u);
    EXPECT_EQ(log_lines("reward").front(), "reward 0Coin");
    EXPECT_EQ(popup->buy_obj[0]->game_object().local_scale(), engine::Vec3(2, 2, 2));
    EXPECT_EQ(popup->buy_obj[0]->game_object().size(), engine::Vec2(60, 40));
}

// The titled reward logs its title before its text, "reward Mail 500Ruby". The pack takes slot 1,
// shows no title and draws its icon at scale 1, where a plain reward uses 2.
TEST_F(RewardPopupTest, VariantsShowTheirTitleAndIconScale) {
    popup->effect_start("Mail", icon, "500Ruby");
    popup->effect_start_pack(icon, "Package");
    EXPECT_TRUE(shown("reward_title_0"));
    EXPECT_EQ(popup->title_txt[0]->text, "Mail");
    EXPECT_FALSE(shown("reward_title_1"));
    EXPECT_EQ(popup->buy_obj[1]->game_object().local_scale(), engine::Vec3(1, 1, 1));
    EXPECT_EQ(log_lines("reward"), (std::vector<std::string>{"reward Mail 500Ruby", "reward Package"}));
}

TEST_F(RewardPopupTest, EachAdButtonPaysItsOwnSlotsBonusOnce) {
    popup->effect_start(icon, "1500Coin", "coin", 1500);
    popup->effect_start(icon, "Skin Ticket x1", "skin", 1);
    ASSERT_TRUE(shown("reward_ad_0"));

    press("reward_ad_0");
    EXPECT_FALSE(slot_shown(0));
    EXPECT_TRUE(slot_shown(1));
    EXPECT_EQ(std::string(logo::ad_type), "mission");
    // The slot is already hidden here. A second press must find its bonus used up, so the list
    // still holds the single 1500 coin entry.
    press("reward_ad_0");
    EXPECT_EQ(ads_asked, (std::vector<std::pair<std::string, int>>{{"coin", 1500}}));

    press("reward_ad_1");
    EXPECT_EQ(ads_asked.back(), (std::pair<std::string, int>{"skin", 1}));
    EXPECT_EQ(ads_asked.size(), 2u);
}

// Slot 0 first offers 1500 coins and is closed without the ad being watched. The plain reward that
// reuses the slot must not inherit that offer.
TEST_F(RewardPopupTest, APlainRewardInAFreedSlotPaysNoBonusOfItsPredecessor) {
    popup->effect_start(icon, "1500Coin", "coin", 1500);
    press("reward_slot_0");
    engine.run_seconds(1.1);
    popup->effect_start(icon, "100Coin");
    // Called directly because a plain reward shows no ad button. With no bonus in the slot the
    // call neither pays nor closes it.
    popup->video_btn(0);
    EXPECT_TRUE(ads_asked.empty());
    EXPECT_TRUE(slot_shown(0));
}

TEST_F(RewardPopupTest, WithoutAdsThatPayBonusesTheAdButtonDoesNothing) {
    HouseAd house_ad;  // a scene opened on its own
    // The casts give both list elements the type Ads*, which the braced list needs to deduce one.
    // The cases are no ad object at all and one that pays no popup bonus.
    for (Ads* ads : {static_cast<Ads*>(nullptr), static_cast<Ads*>(&house_ad)}) {
        Ads::scrip = ads;
        popup->effect_start(icon, "1500Coin", "coin", 1500);
        press("reward_ad_0");
        EXPECT_TRUE(slot_shown(0));
        // Closes the slot the normal way, so that the next pass gets slot 0 again.
        press("reward_slot_0");
        engine.run_seconds(1.1);
    }
}

// A press starts a wait of between 0.9 and 1.1 seconds. The press on slot 1 during that wait is
// dropped, not queued, so slot 1 is still open after slot 0 has gone.
TEST_F(RewardPopupTest, OneCloseIsPendingAtATimeAndNoneWhileTheTitleShows) {
    popup->effect_start(icon, "a");
    popup->effect_start(icon, "b");
    press("reward_slot_0");
    press("reward_slot_1");
    engine.run_seconds(0.9);
    EXPECT_TRUE(slot_shown(0));
    engine.run_seconds(0.2);
    EXPECT_FALSE(slot_shown(0));
    EXPECT_TRUE(slot_shown(1));

    // The freed slot 0 is the first one available, so "c" lands there and not behind "b" in slot
    // 2.
    popup->effect_start(icon, "c");
    EXPECT_EQ(slot_text(0), "c");

    // With the title active a press starts no close at all, so slot 1 outlasts the full wait.
    popup->title->set_active(true);
    press("reward_slot_1");
    engine.run_seconds(1.1);
    EXPECT_TRUE(slot_shown(1));
}

// The popup's paper lies behind the slots shown, around them, and goes with the last of them.
TEST_F(RewardPopupTest, ThePopupsPaperHoldsTheSlotsShownAndGoesWithTheLast) {
    // Tells whether slot k fits inside the paper. Vertically, the distance between the centres
    // plus half the slot must stay below half the paper: a slot 100 high and 30 off centre needs
    // paper more than 160 high. Only widths are compared sideways. It reads geometry and not
    // visibility, so it also works for a hidden slot.
    auto holds = [&](int k) {
        const engine::GameObject& slot = *popup->effect_group[static_cast<size_t>(k)];
        const engine::GameObject& paper = *popup->frame;
        const float dy = std::abs(slot.local_position().y - paper.local_position().y);
        return dy + slot.size().y / 2 < paper.size().y / 2 && slot.size().x < paper.size().x;
    };
    EXPECT_FALSE(shown("reward_frame"));
    popup->effect_start(icon, "1500Coin", "coin", 1500);
    popup->effect_start(icon, "100Coin");
    EXPECT_TRUE(shown("reward_frame"));
    EXPECT_TRUE(holds(0) && holds(1));

    press("reward_ad_0");
    EXPECT_TRUE(holds(1));
    // The paper has shrunk to slot 1, which leaves the place of the hidden slot 0 outside it.
    EXPECT_FALSE(holds(0));
    press("reward_slot_1");
    engine.run_seconds(1.1);
    EXPECT_FALSE(shown("reward_frame"));
}
