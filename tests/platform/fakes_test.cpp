/*
 * Pins down how the fake services behave, since other tests script them and rely on the answers.
 * Code under test reaches a service through the Services set, while the test holds the fake behind
 * the same pointer to queue outcomes and read what was recorded. A UseServices guard makes one set
 * current for its scope, and guards nest. Unscripted fakes answer with a default, mostly a
 * success, and the late mode holds answers back until the test delivers them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/FakeServices.h"

using namespace platform;

TEST(Services, InstallingASetLastsForTheGuardAndRestoresThePrevious) {
    // Nothing is installed outside a guard, and asking for the set then throws instead of
    // returning an empty one.
    EXPECT_FALSE(has_services());
    EXPECT_THROW(services(), std::logic_error);
    // Declared outside the blocks so that both sets outlive the guards that install them and can
    // be read afterwards.
    FakeServices outer, inner;
    {
        UseServices use_outer(outer.services);
        {
            UseServices use_inner(inner.services);
            // Goes to the innermost set. The two calls after this block reach outer again, hence
            // the counts of 1 and 2.
            services().quit->quit();
        }
        services().quit->quit();
        services().quit->quit();
    }
    EXPECT_FALSE(has_services());
    EXPECT_EQ(inner.quit->quit_count(), 1);
    EXPECT_EQ(outer.quit->quit_count(), 2);
}

TEST(FakeAds, LoadsAndShowsAsScripted) {
    FakeServices fakes;
    Ads& ads = *fakes.services.ads;
    std::vector<AdResult> results;
    auto record = [&](const AdResult& r) { results.push_back(r); };
    std::vector<bool> loads;
    auto loaded = [&](bool ok, const std::string&) { loads.push_back(ok); };

    // Each show uses up the load before it, and takes one queued outcome if there is one. So the
    // three shows that follow give skipped, failed for want of a load, and completed.
    ads.load(FullScreenAd::rewarded, "unit", loaded);
    fakes.ads->rewarded.queue_outcome(AdResult::skipped);
    ads.show(FullScreenAd::rewarded, record);  // skipped
    ads.show(FullScreenAd::rewarded, record);  // used up: failed
    ads.load(FullScreenAd::rewarded, "unit", loaded);
    ads.show(FullScreenAd::rewarded, record);  // completed by default

    fakes.ads->interstitial.set_loaded(true);
    EXPECT_TRUE(ads.loaded(FullScreenAd::interstitial));
    fakes.ads->interstitial.set_loaded(false);
    EXPECT_FALSE(ads.loaded(FullScreenAd::interstitial));
    // After set_loaded(false) a load is answered with false as well, which gives the last entry in
    // loads and makes the show below fail.
    ads.load(FullScreenAd::interstitial, "unit", loaded);
    ads.show(FullScreenAd::interstitial, record);

    EXPECT_EQ(loads, (std::vector{true, true, false}));
    EXPECT_EQ(results,
              (std::vector{AdResult::skipped, AdResult::failed, AdResult::completed, AdResult::failed}));

    VideoAds& video = *fakes.services.video_ads;
    // Setting the flag is enough to make the placement showable; no load call is needed.
    fakes.video_ads->placement.set_loaded(true);
    fakes.video_ads->placement.queue_outcome(AdResult::skipped);
    video.show("rewarded_video", record);
    EXPECT_EQ(results.back(), AdResult::skipped);
    EXPECT_EQ(fakes.video_ads->shown(), std::vector<std::string>{"rewarded_video"});
}

TEST(FakeShareSheet, ReportsLateOutcomesInRequestOrder) {
    FakeServices fakes;
    std::vector<std::string> outcomes;
    auto record = [&](const ShareOutcome& o) { outcomes.emplace_back(share_outcome_name(o)); };

    fakes.services.share->share_link("https://example.com/a", record);
    // The first link has been answered at once with the default; from here on requests wait for
    // deliver.
    fakes.share->answer.answer_late();
    fakes.services.share->share_link("https://example.com/b", record);
    fakes.services.share->share_link("https://example.com/c", record);
    EXPECT_EQ(outcomes, std::vector<std::string>{"Shared"});
    EXPECT_EQ(fakes.share->answer.waiting(), 2u);

    // Each deliver answers one waiting request, so these two calls use up both.
    fakes.share->answer.deliver(ShareOutcome::undetermined);
    fakes.share->answer.deliver(ShareOutcome::not_shared);
    // With nobody waiting, deliver returns false and no callback runs, so outcomes stays at three
    // entries.
    EXPECT_FALSE(fakes.share->answer.deliver(ShareOutcome::shared));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"Shared", "Unknown", "NotShared"}));
    EXPECT_EQ(fakes.share->links().size(), 3u);
}

TEST(FakeSeams, AnswerAsScripted) {
    FakeServices fakes;
    Services& set = fakes.services;

    // Scripting the answer grants nothing by itself; the permission counts as granted only after
    // it has been requested.
    fakes.permissions->answer_requests(camera_permission, true);
    EXPECT_FALSE(set.permissions->granted(camera_permission));
    set.permissions->request(camera_permission);
    // No answer was scripted for this one, so it stays refused, yet the request is recorded like
    // the other.
    set.permissions->request(post_notifications_permission);
    EXPECT_TRUE(set.permissions->granted(camera_permission));
    EXPECT_FALSE(set.permissions->granted(post_notifications_permission));
    EXPECT_EQ(fakes.permissions->requests().size(), 2u);

    fakes.apple_sign_in->answer.answer_with({SignInResult::Status::cancelled, "apple", "", ""});
    std::optional<SignInResult> signed_in;
    set.apple_sign_in->sign_in([&](const SignInResult& r) { signed_in = r; });
    // Read straight after the call, so the fake has to answer before sign_in returns.
    EXPECT_EQ(signed_in->status, SignInResult::Status::cancelled);
    set.google_sign_in->sign_in([&](const SignInResult& r) { signed_in = r; });
    EXPECT_EQ(signed_in->token, "google-test-subject");

    fakes.review->answer.answer_with(ReviewFlow::failed);
    std::optional<ReviewFlow> flow;
    set.review->request_review([&](const ReviewFlow& f) { flow = f; });
    EXPECT_EQ(flow, ReviewFlow::failed);

    fakes.notifications->fail_registration = true;
    EXPECT_THROW(set.notifications->register_channel({"Paw_vio", "Default Channel", 3, "", 0}),
                 NotificationError);

    fakes.network->set_online(false);
    EXPECT_FALSE(set.network->online());

    EXPECT_EQ(set.camera->frame(), nullptr);
    ASSERT_TRUE(set.camera->start(1080, 1920));
    ASSERT_NE(set.camera->frame(), nullptr);
    // The default picture is 4 by 4 pixels of 4 bytes, 64 in all, whatever size start was asked
    // for.
    EXPECT_EQ(set.camera->frame()->rgba.size(), 4u * 4u * 4u);
    fakes.camera->show({1, 1, {255, 0, 0, 255}});
    EXPECT_EQ(set.camera->frame()->width, 1);

    bool dismissed = false;
    fakes.consent->required = true;
    // Runs when the form is shown and stands in for the player's answer by writing the key that is
    // read back below.
    fakes.consent->on_form = [&] { fakes.shared_preferences->set_int("IABTCF_gdprApplies", 1); };
    set.consent->show_form_if_required([&](auto& error) { dismissed = !error; });
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(set.shared_preferences->get_int("IABTCF_gdprApplies", 0), 1);

    EXPECT_FALSE(set.url->open("file:///etc/passwd"));
    EXPECT_TRUE(set.url->open("https://example.com"));
    // The refused link is not recorded; only the one that was opened is listed.
    EXPECT_EQ(fakes.url->opened(), std::vector<std::string>{"https://example.com"});
}
