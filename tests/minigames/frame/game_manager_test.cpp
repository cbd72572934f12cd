/*
 * Exercises the frame shared by the mini-games: what happens between a game's final coins and the
 * way back to the room. A scene with only the frame and its result panel is opened, and result()
 * plays the part of a game that ends. One such call credits coins, energy, missions and
 * experience, may ask for an interstitial, and prepares a video offer that pays later. Much of
 * this state is static, in logo, Missions and Ads, and carries over from one result to the next
 * within a test.
 */
#include "minigames/frame/game_manager.h"

#include <gtest/gtest.h>

#include "core/File_Load.h"
#include "core/SceneKit.h"
#include "core/logo.h"
#include "core/seams/HouseAd.h"
#include "core/seams/Missions.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/frame/ResultPanel.h"
#include "tests/minigames/support/MiniGameTest.h"

namespace {

// The ads as the frame reaches them: what it asked for.
// Ads that count the interstitials and videos asked for; a video pays at once.
struct RecordingAds : HouseAd {
    int interstitials = 0;
    int videos = 0;
    void show_ad() override {}
    void ad_show() override { ++videos; }
    // Finds the payer by logo::ad_type, which the frame sets to "game" when it starts.
    void gift() override { pay_registered(logo::ad_type); }
    void AdsShow() override { ++interstitials; }
};

constexpr int frame_scene_index = 90;

// A scene of nothing but the frame and its panel.
class ResultFrame : public MiniGameTest {
  protected:
    void SetUp() override {
        // Set before the scene opens, so the frame finds these ads from its first frame on.
        Ads::scrip = &ads;
        open_game(frame_scene_index, "frame_only", [this](engine::Scene& scene) {
            scene_kit::Kit kit(scene, minigame_frame::frame_atlas);
            panel = minigame_frame::build_frame(kit, kit.canvas());
        });
    }
    // The ads belong to the fixture and end with it; the static pointer must not outlive them.
    void TearDown() override { Ads::scrip = nullptr; }

    // One result of `num` coins, with the offer's draws given.
    void result(int num, int ruby_draw = 50, int multiplier_draw = 0) {
        // The multiplier is drawn only when the ruby offer fails, so its value is queued only
        // then. A value left in the queue would be taken as the next result's ruby draw. The
        // defaults give a coin offer of x2.
        engine::game_random().queue_next(ruby_draw);
        if (!game_manager::ruby_offer(num, ruby_draw)) engine::game_random().queue_next(multiplier_draw);
        game_manager::scrip->game_value("test", num, *panel.coins, *panel.video_btn, {}, false);
        panel.panel->set_active(true);
    }

    RecordingAds ads;
    minigame_frame::ResultPanel panel;
};

TEST_F(ResultFrame, StartsAsThePayerOfTheScenesVideos) {
    EXPECT_EQ(game_manager::scrip, panel.frame);
    EXPECT_EQ(std::string(logo::ad_type), "game");
    EXPECT_EQ(std::string(logo::scene), "game");
    EXPECT_TRUE(Ads::rewards.contains("game"));
}

TEST_F(ResultFrame, CreditsBetweenNoneAndAThousandCoins) {
    // The amount is clamped to 0 through 1000 before anything uses it: 1500 counts as 1000 in the
    // label, the purse and the achievement, and -40 takes nothing away.
    const int money = logo::coin, earned = logo::achievement_num[1];
    result(1500);
    EXPECT_EQ(text("gameOverCoinText"), "1000");
    EXPECT_EQ(logo::coin, money + 1000);
    EXPECT_EQ(logo::achievement_num[1], earned + 1000);
    result(-40);
    EXPECT_EQ(text("gameOverCoinText"), "0");
    EXPECT_EQ(logo::coin, money + 1000);
}

TEST_F(ResultFrame, GivesBothPetsEnergyUpToFull) {
    // A result gives 0.01 energy. From 0.995 that would pass 1, so the value is capped there.
    logo::energy = 0.995f;
    logo::cat_energy = 0.995f;
    result(50);
    EXPECT_FLOAT_EQ(logo::energy, 1.0f);
    EXPECT_FLOAT_EQ(logo::cat_energy, 1.0f);
    logo::energy = 0.5f;
    result(50);
    EXPECT_FLOAT_EQ(logo::energy, 0.51f);
}

TEST_F(ResultFrame, CountsDownBothPetsGameMissionsOnly) {
    Missions::dog_mission = "game";
    Missions::dog_mission_num = 1;
    Missions::cat_mission = "game";
    // A mission already at 0 must stay there and not fall to -1, and one of another kind, such as
    // "food", is not counted.
    Missions::cat_mission_num = 0;
    result(50);
    EXPECT_EQ(Missions::dog_mission_num, 0);
    EXPECT_EQ(Missions::cat_mission_num, 0);
    Missions::dog_mission = "food";
    Missions::dog_mission_num = 2;
    result(50);
    EXPECT_EQ(Missions::dog_mission_num, 2);
}

TEST_F(ResultFrame, GrantsExperienceByTheCreditedCoins) {
    // Under 10 coins earn nothing; from 10 on, each hundred begun earns one point, so 100 gives 1
    // and 101 gives 2. The second argument is not a plain factor: 150 coins give 2 points with a 1
    // and 3 with a 2, not 4.
    const int gains[][2] = {{9, 0}, {10, 1}, {100, 1}, {101, 2}, {200, 2}, {201, 3}, {300, 3}, {301, 4}};
    for (const auto& [credited, gain] : gains) EXPECT_EQ(game_manager::experience_gain(credited, 1), gain);
    EXPECT_EQ(game_manager::experience_gain(150, 2), 3);

    logo::level = 20;
    logo::exp = 0;
    logo::exp_num = 2;  // the double-experience hour
    result(150);
    EXPECT_EQ(logo::exp, 3);
    EXPECT_EQ(logo::level, 20);
}

TEST_F(ResultFrame, RisesOneLevelDroppingTheExcess) {
    logo::level = 3;
    // One point short of the next level. The result grants many more, yet the level rises by one
    // and the rest is dropped, leaving 0. At max_level neither value moves.
    logo::exp = File_Load::exp[3] - 1;
    result(1000);
    EXPECT_EQ(logo::level, 4);
    EXPECT_EQ(logo::exp, 0);

    logo::level = logo::max_level;
    logo::exp = 5;
    result(1000);
    EXPECT_EQ(logo::level, logo::max_level);
    EXPECT_EQ(logo::exp, 5);
}

TEST_F(ResultFrame, AsksForAnInterstitialFromTheThirdResultOfARun) {
    result(50);
    result(50);
    EXPECT_EQ(ads.interstitials, 0);
    result(50);
    EXPECT_EQ(ads.interstitials, 1);
    // The recording ads never reset the counter, so the test does it. From 1, the next result
    // makes 2 and stays silent, and the one after makes 3 and asks again.
    logo::game_play_num = 1;  // the interstitial closed
    result(50);
    EXPECT_EQ(ads.interstitials, 1);
    result(50);
    EXPECT_EQ(ads.interstitials, 2);
}

TEST_F(ResultFrame, OffersRubiesRarelyAndOnlyForTwoHundredCoins) {
    // The offer needs a draw below 5 and at least 200 coins. The next two results each miss one
    // condition by a single step: 199 coins with a draw of 4, then 200 coins with a draw of 5.
    result(200, 4);
    EXPECT_TRUE(panel.frame->video_cash);
    EXPECT_EQ(text("video_text"), "watch ad\nand get\n25Ruby");
    result(199, 4, 95);
    EXPECT_FALSE(panel.frame->video_cash);
    EXPECT_EQ(text("video_text"), "watch ad\nand get\nx3 coin");
    result(200, 5, 60);
    EXPECT_FALSE(panel.frame->video_cash);
    EXPECT_EQ(text("video_text"), "watch ad\nand get\nx2.5 coin");
    EXPECT_TRUE(is_shown("video_btn"));
}

TEST_F(ResultFrame, DrawsTheMultiplierByTheVideoBonusTable) {
    // Holds both edges of each band. The bands cover 30, 25, 20, 15 and 10 of the hundred draws,
    // so higher multipliers are rarer.
    const std::pair<int, float> table[] = {{0, 2.0f},  {29, 2.0f}, {30, 2.3f}, {54, 2.3f}, {55, 2.5f},
                                           {74, 2.5f}, {75, 2.8f}, {89, 2.8f}, {90, 3.0f}, {99, 3.0f}};
    for (const auto& [draw, multiplier] : table) EXPECT_FLOAT_EQ(game_manager::multiplier(draw), multiplier);
    EXPECT_EQ(game_manager::offer_text(false, 2.3f, "Korean"), "광고보고\n코인 2.3배얻기");
    EXPECT_EQ(game_manager::offer_text(true, 0, "Japanese"), "広告報告ルビー25つを得る。 ");
}

TEST_F(ResultFrame, PaysTheCoinOfferOnceByCountingUp) {
    logo::video_skip = true;
    result(5, 50, 60);  // x2.5: 5 credited coins make 12
    // Read after the first result, so only the second one's 5 coins and its offer count. The offer
    // raises 5 to 12 (12.5 cut down), which adds 7. The purse has them at once while the label
    // still counts up, and the later close_ad pays nothing more.
    const int money = logo::coin;
    result(5, 50, 60);  // a second result on the same button adds no second handler
    tap("video_btn");
    EXPECT_FALSE(is_shown("video_btn"));
    EXPECT_EQ(logo::coin, money + 5 + 7);
    seconds(2);
    EXPECT_EQ(text("gameOverCoinText"), "12");
    panel.frame->close_ad();
    EXPECT_EQ(logo::coin, money + 5 + 7);
}

TEST_F(ResultFrame, PaysTheRubyOfferOnce) {
    logo::video_skip = true;
    const int rubies = logo::ruby;
    // 300 coins with a draw of 0 meet both conditions for rubies. Closing the ad after the tap
    // must not add a second 25.
    result(300, 0);
    tap("video_btn");
    EXPECT_TRUE(is_shown("ruby_rise")) << "the ruby rises from the offer";
    panel.frame->close_ad();
    EXPECT_EQ(logo::ruby, rubies + 25);
}

TEST_F(ResultFrame, AsksTheTicketsFirstThenTheVideo) {
    logo::ad_skip = 1;
    result(50, 50, 0);
    tap("video_btn");
    EXPECT_TRUE(is_shown("ad_skip_win"));
    // Read after the result was credited, so the 50 gained below come from the offer alone.
    const int money = logo::coin;
    tap("use_ad_skip");
    EXPECT_FALSE(is_shown("ad_skip_win"));
    EXPECT_EQ(logo::ad_skip, 0);
    EXPECT_EQ(logo::coin, money + 50);  // x2 of 50

    result(50, 50, 0);
    // Set again because the first round spent the ticket. Choosing the video keeps it and asks the
    // ads for one video.
    logo::ad_skip = 1;
    tap("video_btn");
    tap("show_ad");
    EXPECT_EQ(ads.videos, 1);
    EXPECT_EQ(logo::ad_skip, 1);
}

TEST_F(ResultFrame, QuitsAfterTenMinutesAwayAndLeavesTheChoosersStamp) {
    // The two absences lie one second apart on either side of the limit, 599 and 600 seconds.
    // last_time must come through unchanged, so the frame may not use it to note when the pause
    // began.
    logo::last_time = "2026-03-01-09-00-00";
    engine.set_application_paused(true);
    engine.device_clock().add_seconds(9 * 60 + 59);
    engine.set_application_paused(false);
    EXPECT_FALSE(engine.quit_requested());
    engine.set_application_paused(true);
    engine.device_clock().add_seconds(10 * 60);
    engine.set_application_paused(false);
    EXPECT_TRUE(engine.quit_requested());
    EXPECT_EQ(std::string(logo::last_time), "2026-03-01-09-00-00");
}

TEST_F(ResultFrame, ExitsToTheRoomAndRestartsItsOwnScene) {
    panel.panel->set_active(true);
    tap("new_game");
    // The restart is delayed: after 0.4 seconds the old panel is still up, and by 0.6 the scene is
    // new.
    seconds(0.4);
    EXPECT_TRUE(is_shown("game_over_panel"));
    seconds(0.2);
    EXPECT_EQ(scene(), "frame_only");
    EXPECT_FALSE(is_shown("game_over_panel"));
    game_manager::exit_to_room();
    seconds(3);
    EXPECT_EQ(scene(), "home");
}

}  // namespace
