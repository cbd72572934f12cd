/*
 * Drives the walk scene through the fixture's fake clock, input and random stream, and checks the
 * spot count, the walk time and the texts on screen after each move. Counts, times and cooldowns
 * are static profile values that outlive a scene, so a test writes them first and enter() then
 * opens the walk, which reads them at once. Several tests reopen the walk in a loop of cases,
 * resetting whatever the case before has changed. Random numbers are queued ahead of the tap that
 * uses them, in the order they are drawn. Waiting comes in two kinds: run() plays frames, while
 * clock_add_minutes() moves the device clock.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/EncryptedPlayerPrefs.h"
#include "core/File_Load.h"
#include "core/loading.h"
#include "core/seams/HouseAd.h"
#include "opening_walk/take_a_walk.h"
#include "opening_walk/view/ViewCamera.h"
#include "opening_walk/walk_clock.h"
#include "opening_walk/webcam.h"
#include "scene_fixture.h"

namespace {

// Starts each test from the same profile, so the expected numbers can be worked out by hand: needs
// at 0.5, 1000 coins, 60 rubies, level 1 and 100 exp for each level.
class WalkTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        // One flat value for the whole table: a level costs 100 exp whatever the level, so 99 exp
        // is one point short of a rise.
        File_Load::exp.fill(100);
        logo::level = 1;
        logo::exp_num = 1;
        logo::coin = 1000;
        logo::ruby = 60;
        for (ProfileFloat* need : {&logo::feel, &logo::hungry, &logo::dirty, &logo::energy, &logo::cat_feel,
                                   &logo::cat_hungry, &logo::cat_dirty, &logo::cat_energy}) {
            *need = 0.5f;
        }
        take_a_walk::effct_st = "false";  // no falling leaves drawing from the random stream
    }
    // The refill test points Ads::scrip at an object on its own stack. That object is gone once
    // the test body returns, so the pointer is cleared before another test can follow it.
    void TearDown() override { Ads::scrip = nullptr; }

    // Opens the walk for a pet with its spot count and walk time, in the flat view unless the
    // camera is switched on. The other pet has walked before, so the help does not open by itself.
    void enter(const std::string& pet, int count, const std::string& walk_time) {
        // Must come first for the helpers below: count() and walk_time() pick their field by
        // logo::pet, so after enter("cat", ...) they read the cat's values.
        logo::pet = pet;
        (pet == "dog" ? take_a_walk::walk_cat_time : take_a_walk::walk_dog_time) = "2026-01-01-00-00-00";
        (pet == "dog" ? take_a_walk::dog_num : take_a_walk::cat_num) = count;
        (pet == "dog" ? take_a_walk::walk_dog_time : take_a_walk::walk_cat_time) = walk_time;
        // Opening comes last, because the catch-up on entry works from the count and time just
        // written.
        open(scene_index::walk);
    }
    int count() { return logo::pet == "dog" ? take_a_walk::dog_num : take_a_walk::cat_num; }
    std::string walk_time() {
        return logo::pet == "dog" ? take_a_walk::walk_dog_time : take_a_walk::walk_cat_time;
    }
    // Counts the flat view's five spots, named "0" to "4". The camera view shows its spots under
    // other names, "place_0" and so on, which are not counted here.
    int spots_shown() {
        int shown_spots = 0;
        for (int i = 0; i < 5; ++i) shown_spots += shown(std::to_string(i)) ? 1 : 0;
        return shown_spots;
    }
    take_a_walk& walk() { return *object("take_a_walk").get_component<take_a_walk>(); }
};

// The house ad, counting the videos asked for.
struct CountedAds : HouseAd {
    int asked = 0;
    // Grants the gift inside the call itself, so the refill is complete when tap() returns and the
    // test needs no frames in between.
    void ad_show() override {
        ++asked;
        gift();
    }
};

}  // namespace

// A step is 20 minutes. With 2 spots and 47 minutes gone, two whole steps give 4 spots, the walk
// time moves on by 40 minutes, and the 7 left over make the countdown read 20 - 7 = 13. Once the
// count reaches five the walk time is left where it was.
TEST_F(WalkTest, EntryCatchesUpWholeTwentyMinuteSteps) {
    struct Case {
        int count;
        int seconds_ago;  // of the walk time; negative when it lies ahead of the clock
        bool no_walk_time;
        int count_after;
        // Zero and -1 differ: zero expects the stored time unchanged, -1 expects it replaced by
        // the current time.
        int walk_time_moved_minutes;  // from the stored time; -1 when it becomes now
        std::string time_txt;
    } cases[] = {
        {5, 30 * 60, false, 5, 0, "00:00"},       // full: nothing runs
        {3, 47 * 60, false, 5, 0, "00:00"},       // fills up, no countdown
        {2, 47 * 60, false, 4, 40, "13 Min"},     // the remainder is kept
        {4, 45 * 60, false, 5, 0, "00:00"},       // capped at five
        {2, 19 * 60 + 59, false, 2, 0, "1 Min"},  // seconds do not count
        {-1, 0, false, 0, 0, "20 Min"},           // a count below zero starts from zero
        {4, 0, true, 4, -1, "20 Min"},            // no walk time yet: a fresh step now
        {2, -30 * 60, false, 2, -1, "20 Min"},    // the clock went back: a fresh step, no spot lost
    };
    for (const Case& c : cases) {
        const std::string stored =
            c.no_walk_time ? "" : engine.device_clock().now_local().plus_seconds(-c.seconds_ago).to_text();
        enter("dog", c.count, stored);
        // The stored text is parsed only for a case that moves it by zero or more. A case without
        // a walk time must therefore carry -1, or an empty optional would be dereferenced here.
        const std::string expected_time =
            c.walk_time_moved_minutes < 0
                ? now()
                : engine::DateTime::parse(stored)->plus_seconds(c.walk_time_moved_minutes * 60).to_text();
        EXPECT_EQ(count(), c.count_after) << c.count << " " << c.seconds_ago;
        EXPECT_EQ(walk_time(), expected_time) << c.count << " " << c.seconds_ago;
        EXPECT_EQ(text("time_txt"), c.time_txt) << c.count << " " << c.seconds_ago;
        EXPECT_EQ(text("num_txt"), std::to_string(c.count_after) + "/5");
        EXPECT_EQ(spots_shown(), c.count_after);
    }
}

// Covers the countdown while the walk stays open. Unlike the catch-up on entry, a live step keeps
// no remainder: 21 minutes give one spot, and the next step begins at the current time rather than
// one minute back.
TEST_F(WalkTest, OneSpotComesBackPerTwentyMinutesOfTheClockUpToFive) {
    enter("cat", 3, now());
    EXPECT_EQ(text("time_txt"), "20 Min");
    run(60);
    EXPECT_EQ(text("time_txt"), "19 Min");
    clock_add_minutes(19);
    run(60);  // 21 minutes since the step began
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(spots_shown(), 1) << "the regenerated spot alone is shown";
    EXPECT_TRUE(shown("0"));
    EXPECT_EQ(text("num_txt"), "4/5");
    EXPECT_EQ(walk_time(), now()) << "the next step starts at the tick, not 20 minutes after the last";
    EXPECT_EQ(text("time_txt"), "20 Min");
    // Kept to tell the two kinds of step apart: the one from 3 to 4 restarts the walk time, the
    // one that fills the count to 5 leaves it alone.
    const std::string last_step = walk_time();
    clock_add_minutes(20);
    run(60);
    EXPECT_EQ(count(), 5);
    EXPECT_EQ(walk_time(), last_step) << "a full count keeps its walk time";
    clock_add_minutes(40);
    run(120);
    EXPECT_EQ(count(), 5) << "no countdown runs at five";
}

TEST_F(WalkTest, ADigSpendsASpotMovesTheNeedsAndPaysEachFindWhenItIsDrawn) {
    EncryptedPlayerPrefs::SetString("Dog_mission", "takeawalk");
    EncryptedPlayerPrefs::SetInt("Dog_mission_num", 3);
    // Both values sit close to their limits so that the dig runs into them: feel stops at 1, and
    // energy, which loses 0.05 in the camera test below, stops at 0 instead of going negative.
    logo::feel = 0.95f;
    logo::energy = 0.01f;
    enter("dog", 5, "");
    const int digs_before = logo::achievement_num[5];
    // The first number is how many finds the dig has, and one number per find follows. A draw by
    // anything else in between would shift them, which is why SetUp turns the leaves off.
    engine.random().queue_next(2);   // two finds
    engine.random().queue_next(10);  // a coin
    engine.random().queue_next(90);  // a ruby
    tap("3");
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(text("num_txt"), "4/5");
    EXPECT_EQ(walk_time(), now()) << "the dig that breaks a full count starts the step, online or not";
    EXPECT_EQ(text("time_txt"), "20 Min");
    EXPECT_FALSE(shown("3"));
    EXPECT_TRUE(shown("dust"));
    EXPECT_FLOAT_EQ(float(logo::feel), 1.0f);
    EXPECT_FLOAT_EQ(float(logo::hungry), 0.45f);
    EXPECT_FLOAT_EQ(float(logo::dirty), 0.35f);
    EXPECT_FLOAT_EQ(float(logo::energy), 0.0f);
    EXPECT_EQ(int(logo::exp), 2) << "once for the dig, once more below the top level";
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Dog_mission_num"), 2);

    // A second tap during a dig must change nothing: no spot spent, no exp added, and spot 1 still
    // there to dig later.
    tap("1");  // while digging
    EXPECT_EQ(count(), 4);
    EXPECT_TRUE(shown("1"));
    EXPECT_EQ(int(logo::exp), 2);

    run(0.7);  // eight frames of the dig, then the first find is drawn and paid at once
    EXPECT_EQ(int(logo::coin), 1100);
    EXPECT_EQ(int(logo::ruby), 60);
    // The second find gets its own stretch of frames, so the ruby arrives after the coins: 1000 +
    // 100 coins at the first check, 60 + 1 rubies only at this one.
    run(0.7);
    EXPECT_EQ(int(logo::ruby), 61);
    EXPECT_EQ(logo::achievement_num[5], digs_before + 1);
    EXPECT_FALSE(shown("dust")) << "the dig is over";
    EXPECT_EQ(position("take_a_walk").x, 0);
    EXPECT_EQ(position("take_a_walk").y, 0);
    EXPECT_EQ(int(logo::coin), 1100) << "the bounce pays nothing more";
}

// Below level 42 a dig is worth two exp, at 42 just one: 10 becomes 12 at level 3, and 7 becomes 8
// at level 42. From 41 with 99 exp the dig reaches the 100 needed and ends at level 42 with 0.
TEST_F(WalkTest, LevelsRiseBelowTheTopOnly) {
    struct Case {
        int level, exp, level_after, exp_after;
    } cases[] = {{41, 99, 42, 0}, {42, 7, 42, 8}, {3, 10, 3, 12}};
    for (const Case& c : cases) {
        logo::level = c.level;
        logo::exp = c.exp;
        enter("cat", 5, "");
        tap("0");
        EXPECT_EQ(int(logo::level), c.level_after) << c.level;
        EXPECT_EQ(int(logo::exp), c.exp_after) << c.level;
    }
}

// A refill takes the count from 2 straight to 5. It costs 50 rubies, or goes by way of the video
// button, where a skip setting or a ticket replaces the ad. The ways through the video button
// start the ad cooldown; paying with rubies does not.
TEST_F(WalkTest, RefillsChargeRubiesOrTakeTheRewardedAd) {
    CountedAds ads;
    Ads::scrip = &ads;
    int& ads_asked = ads.asked;
    struct Case {
        std::string name;
        int rubies, tickets;
        bool skip_videos;
        std::vector<std::string> taps;
        int rubies_after, tickets_after, count_after, ads_after;
        bool ad_cooldown;
    } cases[] = {
        {"too few rubies", 49, 0, false, {"plus", "buy_ruby"}, 49, 0, 2, 0, false},
        {"rubies", 50, 0, false, {"plus", "buy_ruby"}, 0, 0, 5, 0, false},
        {"skipped video", 0, 0, true, {"plus", "video"}, 0, 0, 5, 0, true},
        {"rewarded ad", 0, 0, false, {"plus", "video"}, 0, 0, 5, 1, true},
        {"ad-skip ticket", 0, 1, false, {"plus", "video", "use_ad_skip"}, 0, 0, 5, 0, true},
    };
    for (const Case& c : cases) {
        ads_asked = 0;
        logo::ruby = c.rubies;
        logo::ad_skip = c.tickets;
        logo::video_skip = c.skip_videos;
        // The cooldown is static and would carry over from the case before, so it is cleared
        // before the walk opens.
        take_a_walk::video_dog_time = "";
        // Drops the lines logged so far, so that a "message 9" found below belongs to this case.
        engine.log().take_new_lines();
        enter("dog", 2, now());
        const std::string step_start = walk_time();
        for (const std::string& name : c.taps) tap(name);
        EXPECT_EQ(int(logo::ruby), c.rubies_after) << c.name;
        EXPECT_EQ(int(logo::ad_skip), c.tickets_after) << c.name;
        EXPECT_EQ(count(), c.count_after) << c.name;
        EXPECT_EQ(ads_asked, c.ads_after) << c.name;
        EXPECT_EQ(object("video_timer_obj").active_self(), c.ad_cooldown) << c.name;
        EXPECT_EQ(walk_time(), step_start) << c.name << ": a refill leaves the step's start";
        const bool refilled = c.count_after == 5;
        EXPECT_EQ(shown("plus_win"), !refilled) << c.name;
        EXPECT_EQ(spots_shown(), c.count_after) << c.name;
        if (refilled) {
            EXPECT_EQ(text("time_txt"), "00:00") << c.name;
            // More than a whole step passes, and over a minute of frames runs, so a countdown
            // still going would have had its chance to tick.
            clock_add_minutes(25);
            run(61);
            EXPECT_EQ(count(), 5) << c.name << ": the countdown was stopped";
        } else {
            auto lines = engine.log().take_new_lines();
            EXPECT_NE(std::find(lines.begin(), lines.end(), "message 9"), lines.end()) << c.name;
        }
        if (c.ad_cooldown) {
            // Each case with a cooldown has also refilled, so the 25 minutes and 61 seconds above
            // have passed: 26 whole minutes since the cooldown began. That places its start at the
            // refill.
            EXPECT_EQ(walk_clock::whole_minutes(std::string(take_a_walk::video_dog_time), now()), 26)
                << c.name;
        }
    }
}

TEST_F(WalkTest, TheHelpOpensByItselfOnTheVeryFirstWalkOnly) {
    // Set by hand instead of through enter(), which gives the other pet a walk time and so keeps
    // the help closed.
    logo::pet = "dog";
    take_a_walk::dog_num = 5;
    open(scene_index::walk);
    EXPECT_TRUE(shown("help_win"));
    tap("help_close");
    EXPECT_FALSE(shown("help_win"));
    tap("help");
    EXPECT_TRUE(shown("help_win"));
    enter("dog", 5, "");
    EXPECT_FALSE(shown("help_win"));
}

// The cooldown is measured from a stored time: 5 minutes gone leave 15, and once 15 more and a
// minute of frames have passed the timer is hidden.
TEST_F(WalkTest, TheAdCooldownCountsDownTwentyMinutes) {
    take_a_walk::video_cat_time = minutes_ago(5);
    enter("cat", 5, "");
    EXPECT_TRUE(object("video_timer_obj").active_self());
    EXPECT_EQ(text("video_time_txt"), "15 Min");
    clock_add_minutes(15);
    run(60);
    EXPECT_FALSE(object("video_timer_obj").active_self());
}

TEST_F(WalkTest, LeavingGoesHomeAndALongBackgroundQuits) {
    // Plays one trip to the background. The limit is ten minutes: 9:59 lets the walk go on, 10:00
    // asks the engine to quit.
    auto away = [&](int seconds) {
        engine.set_application_paused(true);
        engine.set_application_paused(true);  // a second report does not move the time
        engine.add_time_away(seconds);
        engine.set_application_paused(false);
    };
    enter("dog", 5, "");
    EXPECT_EQ(std::string(logo::scene), "walk") << "the home room's lighter catch-up reads it";
    EXPECT_EQ(std::string(logo::ad_type), "take_a_walk");
    away(9 * 60 + 59);
    EXPECT_FALSE(engine.quit_requested());
    tap("return");
    run(1);
    EXPECT_EQ(loading::Loadlevel, scene_index::home);
    EXPECT_EQ(engine.active_scene().name(), "home");
    EXPECT_EQ(take_a_walk::scrip, nullptr) << "no refill can reach a walk that is gone";

    // The first walk ended with the trip home, so the longer absence needs a walk opened afresh.
    enter("dog", 5, "");
    away(10 * 60);
    EXPECT_TRUE(engine.quit_requested());
}

TEST_F(WalkTest, ReScatteringMovesTheSpotsFourTimesThenLeavesThem) {
    enter("dog", 3, now());
    // Reads the places of all five spots, including the two hidden at a count of 3, so a later
    // comparison also notices a hidden spot that moved.
    auto spot_places = [&] {
        std::vector<engine::Vec3> places;
        for (int i = 0; i < 5; ++i) places.push_back(position(std::to_string(i)));
        return places;
    };
    for (int press = 0; press < 4; ++press) {
        // The first number drawn by a press becomes the x of spot 0. A different one each time,
        // from -400 to -397, proves that the press really moved it.
        engine.random().queue_next(-400 + press);
        tap("place_setting");
        EXPECT_EQ(position("0").x, -400 + press);
        EXPECT_EQ(spots_shown(), 3);
        run(0.2);
    }
    auto before = spot_places();
    tap("place_setting");
    EXPECT_EQ(spot_places(), before);
    EXPECT_EQ(spots_shown(), 3);
}

TEST_F(WalkTest, TheEffectSwitchTurnsTheFallingLeavesOnAndOff) {
    // Leaves are switched on and off rather than removed, so the active children of the group are
    // counted, not the children.
    auto leaves_falling = [&] {
        int falling = 0;
        for (engine::GameObject* leaf : object("falling_group").children())
            falling += leaf->active_self() ? 1 : 0;
        return falling;
    };
    take_a_walk::effct_st = "";
    enter("dog", 5, "");
    EXPECT_EQ(std::string(take_a_walk::effct_st), "true");
    EXPECT_EQ(object("effect").get_component<engine::Image>()->sprite.name(), "effect_on");
    run(2);
    EXPECT_GT(leaves_falling(), 0);
    tap("effect");
    EXPECT_EQ(std::string(take_a_walk::effct_st), "false");
    EXPECT_EQ(object("effect").get_component<engine::Image>()->sprite.name(), "effect_off");
    EXPECT_EQ(leaves_falling(), 0) << "every leaf goes at its next step";
    run(2);
    EXPECT_EQ(leaves_falling(), 0);
    tap("effect");
    EXPECT_EQ(std::string(take_a_walk::effct_st), "true");
}

// The camera view: the gyroscope turns the camera to look at the ground, and a tap on a spot's
// picture digs there.
TEST_F(WalkTest, ACameraViewTapDigsAtTheSpotItHits) {
    // These flags ask for the camera view. The granted permission decides: the next test sets the
    // same two without it and ends in the flat view.
    logo::t_camera = false;
    logo::camera_alram = true;
    fakes.permissions->set_granted(platform::camera_permission, true);
    // A quarter turn about the x axis, as a unit quaternion with w last. The view turns the sign
    // of x round and keeps w, so the camera ends with both at the root of 0.5.
    engine.input().gyro_attitude = {-std::sqrt(0.5f), 0, 0, std::sqrt(0.5f)};
    enter("cat", 5, "");
    run(0.2);
    EXPECT_FALSE(walk().flat_view());
    EXPECT_TRUE(shown("objScreen")) << "the camera's picture is shown";
    EXPECT_TRUE(fakes.camera->playing());
    const engine::Quaternion turned = object("camera").get_component<ViewCamera>()->rotation;
    EXPECT_FLOAT_EQ(turned.x, std::sqrt(0.5f));
    EXPECT_FLOAT_EQ(turned.w, std::sqrt(0.5f)) << "the attitude's fourth part is kept";

    // Finds where the spot appears on the canvas, so the tap lands on its picture. The assertion
    // stops the test when the spot is out of view, since the point is dereferenced below.
    const auto seen = object("camera").get_component<ViewCamera>()->project(object("place_2").position());
    ASSERT_TRUE(seen.has_value());
    engine.random().queue_next(1);
    engine.random().queue_next(85);  // a ruby
    tap_at(seen->canvas_point);
    EXPECT_EQ(count(), 4);
    EXPECT_FALSE(shown("place_2"));
    EXPECT_NEAR(position("take_a_walk").x, seen->canvas_point.x, 1.0f) << "the pet goes where the tap was";
    EXPECT_FLOAT_EQ(float(logo::cat_energy), 0.45f);
    run(0.9);
    EXPECT_EQ(int(logo::ruby), 61);
}

TEST_F(WalkTest, WithoutThePermissionTheNoticeShowsOnceAndTheFlatViewTakesOver) {
    logo::t_camera = false;
    logo::camera_alram = true;
    enter("dog", 4, now());
    EXPECT_TRUE(shown("win"));
    EXPECT_FALSE(bool(logo::camera_alram));
    EXPECT_TRUE(walk().flat_view());
    EXPECT_TRUE(shown("back_group"));
    EXPECT_TRUE(shown("direct_group"));
    EXPECT_EQ(spots_shown(), 4);
    EXPECT_FALSE(shown("place_0"));
    run(5.1);
    EXPECT_FALSE(shown("win"));

    // The next walk opens flat at once, without the notice; its scroll runs once for both switches.
    enter("dog", 4, now());
    EXPECT_FALSE(shown("win"));
    engine::GameObject& background = object("back_group");
    // Placed just before the end of the scroll. One step of 12 leads from -3495 to -3507, and the
    // remaining frames of the press must not move it further.
    background.set_local_position({-3495, 0, 100});
    engine.input().press(object("right").world_center());
    run(0.2);
    engine.input().release(object("right").world_center());
    engine.step();
    EXPECT_EQ(background.local_position().x, -3507) << "one step past the bound, then no more";

    // Two frames at 12 units make -24. A scroll started once for each switch would give -48.
    background.set_local_position({0, 0, 100});
    engine.input().press(object("right").world_center());
    engine.step();
    engine.step();
    EXPECT_EQ(background.local_position().x, -24) << "12 units a frame";
    engine.input().release(object("right").world_center());
    engine.step();
}

TEST_F(WalkTest, TheCameraScreenTurnsWithTheScreen) {
    logo::t_camera = false;
    logo::camera_alram = true;
    fakes.permissions->set_granted(platform::camera_permission, true);
    enter("dog", 5, "");
    auto& view = *object("webcam").get_component<webcam>();
    EXPECT_FLOAT_EQ(view.screen_rotation.z, std::numbers::pi_v<float> / 2);
    // Turns the screen to landscape while the walk is open. The frames that follow let the view
    // notice the change, set its new rotation and stretch the picture to 1920:1080, about 1.78
    // times as wide as high.
    engine.set_screen_size({1920, 1080});
    run(0.5);
    EXPECT_EQ(view.m_ScreenOrientation, ScreenOrientation::landscape_left);
    EXPECT_FLOAT_EQ(view.screen_rotation.x, std::numbers::pi_v<float> / 2);
    EXPECT_FLOAT_EQ(view.screen_rotation.y, std::numbers::pi_v<float>);
    const engine::Vec3 scale = object("objScreen").local_scale();
    EXPECT_FLOAT_EQ(scale.x, scale.z * 1920.0f / 1080.0f);
}
