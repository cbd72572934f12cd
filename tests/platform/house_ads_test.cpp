/*
 * Runs the locally drawn ads on a stepped engine, with running times short enough to play out in a
 * test. An ad is loaded, shown and then ended by its time or by the close button, and each show
 * answers through a callback that the fixture collects in results. Full-screen ads share one
 * screen, so the cases look at who holds it and when it is free again. The banner is separate and
 * is checked by the place and state of its object.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/Button.h"
#include "platform/ads/HouseAdScreen.h"
#include "platform/ads/LocalAds.h"
#include "platform/ads/LocalVideoAds.h"

using namespace platform;

namespace {

AdSettings short_ads() {
    AdSettings settings;
    // The waits in the tests follow from these two values: 2 seconds ends an interstitial, 3 a
    // rewarded ad.
    settings.interstitial_seconds = 2;
    settings.rewarded_seconds = 3;
    settings.banner_height = 150;
    return settings;
}

struct HouseAdsTest : ::testing::Test {
    engine::Engine engine;
    // Holds on to the engine, so it is declared after it and destroyed before it.
    LocalAds ads{engine, short_ads()};
    std::vector<AdResult> results;

    ShowDone record() {
        return [this](const AdResult& r) { results.push_back(r); };
    }
    void load(FullScreenAd kind) {
        ads.load(kind, "unit", [](bool loaded, const std::string&) { ASSERT_TRUE(loaded); });
    }
    engine::GameObject* screen() { return engine.find(HouseAdScreen::object_name); }
    void press_close() {
        engine.find(HouseAdScreen::close_button_name)->get_component<engine::Button>()->click();
    }
};

}  // namespace

TEST_F(HouseAdsTest, RewardedCompletesOnlyOnceItRanItsFullTime) {
    engine.scenes().register_scene(0, "room", [](engine::Scene&) {});
    load(FullScreenAd::rewarded);
    ads.show(FullScreenAd::rewarded, record());
    ASSERT_NE(screen(), nullptr);
    // The loaded ad is used up as soon as it is shown, not when it ends.
    EXPECT_FALSE(ads.loaded(FullScreenAd::rewarded));

    // A paused game and a scene change do not shorten or end it.
    engine.clock().set_time_scale(0);
    // Scene 0 builds nothing, so an ad screen still found afterwards has outlived the change of
    // scene.
    engine.scenes().load(0);
    // 2.98 and the 0.02 below add up to the full 3 seconds, so the result has to arrive in that
    // last short run.
    engine.run_seconds(2.98);
    EXPECT_TRUE(results.empty());
    EXPECT_NE(screen(), nullptr);

    engine.run_seconds(0.02);
    EXPECT_EQ(results, std::vector{AdResult::completed});
    EXPECT_EQ(screen(), nullptr);
    // Running on shows that the callback is not called a second time.
    engine.run_seconds(5);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(HouseAdsTest, ClosingEarlyIsSkippedAndNothingFollows) {
    load(FullScreenAd::rewarded);
    ads.show(FullScreenAd::rewarded, record());
    // Just short of 3 seconds, so an almost finished ad still counts as skipped.
    engine.run_seconds(2.9);
    press_close();
    EXPECT_EQ(results, std::vector{AdResult::skipped});
    EXPECT_EQ(screen(), nullptr);
    engine.run_seconds(5);
    EXPECT_EQ(results, std::vector{AdResult::skipped});
}

TEST_F(HouseAdsTest, AnAdMustBeLoadedAndTheScreenFree) {
    // Nothing has been loaded, so the answer is failed, and it comes at once.
    ads.show(FullScreenAd::interstitial, record());
    EXPECT_EQ(results, std::vector{AdResult::failed});

    load(FullScreenAd::interstitial);
    load(FullScreenAd::rewarded);
    ads.show(FullScreenAd::interstitial, record());
    ads.show(FullScreenAd::rewarded, record());  // the screen is taken
    EXPECT_EQ(results, (std::vector{AdResult::failed, AdResult::failed}));
    // A show refused because the screen is taken leaves the ad loaded, which is why it can be
    // shown below without another load.
    EXPECT_TRUE(ads.loaded(FullScreenAd::rewarded));

    engine.run_seconds(2);
    EXPECT_EQ(results.back(), AdResult::completed);
    // The screen is free again, even for an ad shown from the finished one's callback.
    ads.show(FullScreenAd::rewarded, [this](const AdResult& r) {
        results.push_back(r);
        load(FullScreenAd::interstitial);
        // Called from inside the click that closes the rewarded ad. It works only if that ad has
        // given up the screen before its callback runs.
        ads.show(FullScreenAd::interstitial, record());
    });
    press_close();
    EXPECT_EQ(results.back(), AdResult::skipped);
    // This is the interstitial started by the callback; the rewarded ad has already answered
    // skipped.
    EXPECT_NE(screen(), nullptr);
    engine.run_seconds(2);
    EXPECT_EQ(results.back(), AdResult::completed);
}

TEST_F(HouseAdsTest, VideoNetworkPlaysOnlyLoadedPlacements) {
    LocalVideoAds video(engine, short_ads());
    // Not loaded yet, so this gives the failed entry; the same call after the load plays for the
    // rewarded time.
    video.show("rewarded_video", record());
    video.load("rewarded_video", [](bool loaded, const std::string&) { EXPECT_TRUE(loaded); });
    video.show("rewarded_video", record());
    engine.run_seconds(3);
    EXPECT_EQ(results, (std::vector{AdResult::failed, AdResult::completed}));
}

TEST_F(HouseAdsTest, BannerIsAStripAtTheChosenEdge) {
    EXPECT_FALSE(ads.has_banner());
    EXPECT_EQ(ads.banner_height(), 0);
    ads.create_banner("unit", BannerPosition::top);
    auto* strip = engine.find_any("house_banner");
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->active_self());  // made hidden; the room shows it

    ads.show_banner();
    EXPECT_TRUE(strip->active_self());
    EXPECT_EQ(ads.banner_height(), 150);
    EXPECT_EQ(strip->size().y, 150);
    // The position is the strip's centre, so at the top it sits at 960 - 75 = 885, and at the
    // bottom at -885.
    EXPECT_EQ(strip->position().y + strip->size().y / 2, 960);  // flush with the top edge

    ads.move_banner(BannerPosition::bottom);
    EXPECT_EQ(strip->position().y - strip->size().y / 2, -960);

    ads.destroy_banner();
    EXPECT_FALSE(ads.has_banner());
    EXPECT_EQ(ads.banner_height(), 0);
    // The banner is reported gone at once, but its object is looked for only after a frame has
    // passed.
    engine.step();
    EXPECT_EQ(engine.find_any("house_banner"), nullptr);
}
