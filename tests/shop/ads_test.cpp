// The ads: a rewarded video pays the feature waiting in ad_type; the skip setting and the ad-skip
// tickets; the second network as the fallback; a video closed early pays nothing; interstitials; and
// what the consent allows.
#include "core/seams/Ads.h"

#include <functional>
#include <string>
#include <vector>

#include "core/SceneIndex.h"
#include "core/buy_effect.h"
#include "core/loading.h"
#include "core/logo.h"
#include "home/scene/HomeScene.h"
#include "shop/Admob.h"
#include "shop/shop.h"
#include "tests/shop/shop_room.h"

namespace {

// Runs rewarded videos and interstitials in the home room against fake ad networks, then reads the
// result from the logo counters, the log and the fakes' show and load counts. A test opens the
// room with start_ads, may queue an outcome or unload an ad, and then asks for a video through
// rewarded, which names the feature in logo::ad_type. The consent test instead builds its own
// services and engine for each case, because there the start of the ads is what is checked.
class AdsTest : public ShopRoomTest {
  protected:
    void start_ads(const std::function<void()>& profile = {}) {
        open_room(profile);
        frames(1);
        // Starts a fresh log, so that lines written while the room opened do not count in a test.
        new_log("");
    }
    // A rewarded ad asked for by a feature of the home room.
    void rewarded(const std::string& ad_type) {
        // The type has to be in place before the call, since the payment is chosen by it.
        logo::ad_type = ad_type;
        Ads::rewarded();
        frames(1);
    }
};

}  // namespace

TEST_F(AdsTest, AFinishedVideoPaysTheFeatureNamedByAdType) {
    start_ads();
    // The race entry opens the race scene, which this build stands in for.
    engine.scenes().register_scene(scene_index::cat_race, "cat_race", [](engine::Scene&) {});
    std::vector<std::string> reached;
    for (const char* type : {"game", "multi_dog", "multi_cat", "ad_check"}) {
        // Replaces the payment of these four types with one that only notes its name, so the test
        // sees which was reached without running the feature. The type is captured by value
        // because the loop variable changes before the callback runs.
        Ads::rewards[type] = [&reached, type] { reached.push_back(type); };
    }
    // One ad type with its optional preparation and its check. The check compares with the values
    // that remember stored just before the video, so cases can follow one another in the same room
    // without resetting the profile.
    struct Case {
        std::string ad_type;
        std::function<void()> before;
        std::function<void()> check;
    };
    std::vector<std::string> lines;
    auto logged = [&lines](std::string_view prefix) {
        std::vector<std::string> found;
        // Matches only at the start of a line: "reward" finds "reward 10Ruby" but not "ad reward
        // mission".
        for (const std::string& line : lines) {
            if (line.starts_with(prefix)) found.push_back(line);
        }
        return found;
    };
    int rubies = 0, tickets = 0, coins = 0, skin_videos = 0;
    auto remember = [&] {
        rubies = logo::ruby;
        tickets = logo::skin_ticket;
        coins = logo::coin;
        skin_videos = logo::dog_video_skin;
    };
    auto bonus = [](const char* kind, int amount) {
        // Returns the preparation instead of running it, so the bonus is written just before its
        // own case and not while the table is built.
        return [kind, amount] {
            Admob::scrip->ad_temp_type = kind;
            Admob::scrip->ad_temp_num = amount;
        };
    };
    // The order matters: the last case, with an empty type, expects four entries in reached, which
    // the game, multi_dog, multi_cat and ad_check cases before it have added.
    const std::vector<Case> cases{
        {"shop", [] { shop::video_num = 0; }, [&] { EXPECT_EQ(logo::ruby, rubies + 15); }},
        {"skin", {}, [&] { EXPECT_EQ(logo::dog_video_skin, skin_videos + 1); }},
        {"mission", bonus("ruby", 10),
         [&] {
             EXPECT_EQ(logo::ruby, rubies + 10);
             EXPECT_EQ(logged("reward"), std::vector<std::string>{"reward 10Ruby"});
         }},
        {"mission", bonus("skin", 0), [&] { EXPECT_EQ(logo::skin_ticket, tickets + 1); }},
        {"mission", bonus("coin", 300), [&] { EXPECT_EQ(logo::coin, coins + 300); }},
        {"ad_cat",
         {},
         [&] {
             EXPECT_EQ(std::string(logo::pet), "cat");
             EXPECT_EQ(std::string(logo::multi_mode), "Multi");
             EXPECT_EQ(loading::Loadlevel, scene_index::cat_race);
         }},
        {"game", {}, [&] { EXPECT_EQ(reached.back(), "game"); }},
        {"multi_dog", {}, [&] { EXPECT_EQ(reached.back(), "multi_dog"); }},
        {"multi_cat", {}, [&] { EXPECT_EQ(reached.back(), "multi_cat"); }},
        {"ad_check", {}, [&] { EXPECT_EQ(reached.back(), "ad_check"); }},
        {"",
         {},
         [&] {
             EXPECT_EQ(logo::ruby, rubies);
             EXPECT_EQ(reached.size(), 4u);
         }},
    };
    for (const Case& c : cases) {
        if (c.before) c.before();
        // Taken after the preparation, so the difference that the check sees comes from the video
        // alone.
        remember();
        new_log("");
        const int shows = fakes.ads->rewarded.show_count();
        rewarded(c.ad_type);
        lines = new_log("");
        EXPECT_EQ(fakes.ads->rewarded.show_count(), shows + 1) << c.ad_type;
        // Comparing with a one-element list also proves that the reward was logged exactly once.
        EXPECT_EQ(logged("ad reward"), std::vector<std::string>{"ad reward " + c.ad_type});
        c.check();
    }
}

TEST_F(AdsTest, TheSkipSettingPaysAtOnceAndTicketsAskFirst) {
    start_ads([] { logo::video_skip = true; });
    shop::video_num = 0;
    int rubies = logo::ruby;
    rewarded("shop");
    EXPECT_EQ(logo::ruby, rubies + 15);
    EXPECT_EQ(fakes.ads->rewarded.show_count(), 0);

    logo::video_skip = false;
    // With two tickets the request opens a window first. Using a ticket leaves one and pays 15
    // without a video; choosing the video on the next request keeps that ticket, shows the one ad
    // counted below and brings the total to 30.
    logo::ad_skip = 2;
    rubies = logo::ruby;
    rewarded("shop");
    EXPECT_TRUE(is_shown("ad_alram_win"));
    press("use_adskip");
    EXPECT_EQ(logo::ad_skip, 1);
    EXPECT_EQ(logo::ruby, rubies + 15);
    rewarded("shop");
    press("view_ad");
    EXPECT_EQ(logo::ad_skip, 1);
    EXPECT_EQ(fakes.ads->rewarded.show_count(), 1);
    EXPECT_EQ(logo::ruby, rubies + 30);
}

TEST_F(AdsTest, WithoutARewardedAdTheSecondNetworkPaysOnlyACompletedVideo) {
    start_ads();
    // With no rewarded ad loaded, the request has to go to the other network's placement.
    fakes.ads->rewarded.set_loaded(false);
    shop::video_num = 0;
    const int rubies = logo::ruby, loads = fakes.video_ads->placement.load_count();
    rewarded("shop");
    EXPECT_EQ(fakes.video_ads->shown().size(), 1u);
    EXPECT_EQ(logo::ruby, rubies + 15);
    EXPECT_EQ(fakes.video_ads->placement.load_count(), loads + 1) << "the next video loads";
    // The outcome is queued before the request that consumes it. The skipped video leaves the
    // rubies at the first payment of 15, yet a new video is loaded after it as well.
    fakes.video_ads->placement.queue_outcome(platform::AdResult::skipped);
    rewarded("shop");
    EXPECT_EQ(logo::ruby, rubies + 15);
    EXPECT_EQ(fakes.video_ads->placement.load_count(), loads + 2);
}

TEST_F(AdsTest, AVideoClosedEarlyPaysNothingAndTheNextOneLoads) {
    start_ads();
    shop::video_num = 0;
    const int rubies = logo::ruby, loads = fakes.ads->rewarded.load_count();
    fakes.ads->rewarded.queue_outcome(platform::AdResult::skipped);
    rewarded("shop");
    EXPECT_EQ(logo::ruby, rubies);
    EXPECT_EQ(fakes.ads->rewarded.load_count(), loads + 1);
    EXPECT_TRUE(fakes.ads->rewarded.loaded());
}

TEST_F(AdsTest, AClosedInterstitialStartsTheCountAgain) {
    start_ads();
    logo::game_play_num = 3;
    Admob::scrip->AdsShow();
    EXPECT_EQ(fakes.ads->interstitial.show_count(), 1);
    // The count restarts at 1, not at 0.
    EXPECT_EQ(logo::game_play_num, 1);
    EXPECT_TRUE(fakes.ads->interstitial.loaded());
    // With nothing loaded, AdsShow shows nothing and the show count stays at 1.
    fakes.ads->interstitial.set_loaded(false);
    Admob::scrip->AdsShow();
    EXPECT_EQ(fakes.ads->interstitial.show_count(), 1);
}

TEST_F(AdsTest, TheAdsStartOnlyAsFarAsTheConsentAllows) {
    struct Case {
        const char* what;
        std::function<void(platform::FakeConsent&)> consent;
        std::string ad_st;
        // What the case expects: whether the ad network is initialized with a rewarded ad loaded,
        // and whether a banner exists. The two differ when ad_st is "true", which removes only the
        // banner.
        bool started, banner;
    };
    const std::vector<Case> cases{
        {"no question asked", [](platform::FakeConsent&) {}, "false", true, true},
        {"the banner switched off", [](platform::FakeConsent&) {}, "true", true, false},
        {"the consent information fails", [](platform::FakeConsent& c) { c.update_error = "offline"; },
         "false", false, false},
        {"the form fails", [](platform::FakeConsent& c) { c.form_error = "closed"; }, "false", false, false},
        {"ads may not be requested", [](platform::FakeConsent& c) { c.ads_allowed = false; }, "false", false,
         false},
    };
    for (const Case& c : cases) {
        // Fresh fakes for each case, so an initialize count of 1 or 0 belongs to this case alone.
        platform::FakeServices own;
        platform::UseServices use(own.services);
        // The consent answers must be set before the home scene opens, because opening it is what
        // starts the ads.
        c.consent(*own.consent);
        engine::Engine fresh;
        fresh.scenes().register_scene(scene_index::home, "home", build_home_scene);
        logo::ad_st = c.ad_st;
        logo::baner_video_st = "false";
        logo::dog_first = 1;
        fresh.open_scene_now(scene_index::home);
        fresh.run_frames(2);
        EXPECT_EQ(own.ads->initialize_count, c.started ? 1 : 0) << c.what;
        EXPECT_EQ(own.ads->banner.exists, c.banner) << c.what;
        EXPECT_EQ(own.ads->rewarded.loaded(), c.started) << c.what;
    }
}

TEST_F(AdsTest, ARewardPopupsAdButtonPaysItsBonus) {
    start_ads();
    const int rubies = logo::ruby;
    // The popup is given its bonus here, ruby and 10; its ad button then has to raise the rubies
    // by that amount.
    buy_effect::current->effect_start(engine::Sprite{}, "10Ruby", "ruby", 10);
    press("reward_ad_0");
    EXPECT_EQ(logo::ruby, rubies + 10);
    EXPECT_TRUE(Admob::scrip->ad_temp_type.empty()) << "a bonus is paid once";
}
