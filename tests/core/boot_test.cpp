#include <gtest/gtest.h>

#include "core/EncryptedPlayerPrefs.h"
#include "core/SceneIndex.h"
#include "core/WalkSpots.h"
#include "core/loading.h"
#include "core/logo.h"
#include "core/scenes/CoreScenes.h"
#include "engine/Engine.h"
#include "platform/FakeServices.h"

namespace {

struct BootTest : ::testing::Test {
    // The expectations below come from these values: the start time reappears as `last_time`, the
    // screen's 720 as `width`, and the system language as `logo::language`.
    engine::Engine engine{[] {
        engine::EngineConfig c;
        c.device_start_local = {2026, 5, 4, 9, 30, 0};
        c.system_language = "Korean";
        c.screen_size = {720, 1280};
        return c;
    }()};

    void SetUp() override {
        auto& scenes = engine.scenes();
        scenes.register_scene(scene_index::logo, "logo", build_logo_scene);
        scenes.register_scene(scene_index::loading, "loading", build_loading_scene);
        scenes.register_scene(scene_index::home, "home", [](engine::Scene& s) { s.create("home_marker"); });
        scenes.register_scene(scene_index::opening, "opening",
                              [](engine::Scene& s) { s.create("opening_marker"); });
    }

    // Boots and runs until the scene the loader hands over to.
    std::string boot() {
        engine.open_scene_now(scene_index::logo);
        // The bound of 200 steps keeps a stuck boot from hanging; the name of the scene it stuck
        // in is then returned and fails the comparison.
        for (int i = 0;
             i < 200 && engine.active_scene().name() != "home" && engine.active_scene().name() != "opening";
             ++i) {
            engine.step();
        }
        return engine.active_scene().name();
    }
};

}  // namespace

TEST_F(BootTest, AFirstStartWritesTheDefaultsAndOpensTheOpening) {
    EXPECT_EQ(boot(), "opening");
    EXPECT_EQ(loading::Loadlevel, scene_index::opening);
    EXPECT_EQ(logo::language, "Korean");
    EXPECT_EQ(int(logo::coin), 3000);
    EXPECT_EQ(int(logo::ruby), 50);
    EXPECT_EQ(std::string(logo::pet), "dog");
    EXPECT_FLOAT_EQ(float(logo::hungry), 0.5f);
    EXPECT_FLOAT_EQ(float(logo::cat_dirty), 0.1f);
    EXPECT_EQ(std::string(logo::last_time), "2026-05-04-09-30-00");
    // Every element is followed by a comma, the last one too. The two lists run in parallel: 3 of
    // food_0, 1 of biscuit_0, then empty slots with count 0.
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("pocket"), "food_0,biscuit_0,,,,,,");
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("pocket_num"), "3,1,0,0,0,0,0,");
    EXPECT_EQ(logo::wall[0], "select");
    EXPECT_EQ(logo::wall[1], "not_buy");
    EXPECT_EQ(logo::cat_hat[0], "select");
    // Element 1 counts coins earned, so it starts level with the 3000 coins given above.
    EXPECT_EQ(logo::achievement_num[1], 3000);
    EXPECT_EQ(int(WalkSpots::dog_num), 5);
    EXPECT_EQ(int(logo::width), 720);
    EXPECT_EQ(int(logo::exp_num), 1);
    EXPECT_EQ(std::string(logo::side_menu), "true");
    EXPECT_TRUE(logo::help_status);
}

TEST_F(BootTest, ALaterStartRepairsAndMigratesAndOpensTheHomeRoom) {
    logo::cat_first = 1;
    logo::coin = 1234;
    logo::dog_skin = 101;
    logo::cat_skin = 101;
    logo::ad_st = "maybe";
    logo::exp_num = 2;
    logo::pocket_cash = {"expx2", "", "", "", ""};
    logo::pocket_cash_num = {2, 0, 0, 0, 0};
    // The save must come before the fill: the names are stored, then blanked in memory, so finding
    // "expx2" after the boot proves it was read back.
    logo::pocket_cash_set();
    logo::pocket_cash.fill("");
    logo::dog_name = "Bo\xff\xc3ri";  // stored broken: no room upload or notification would take it
    logo::cat_name = "나비";
    EXPECT_EQ(boot(), "home");
    // 0xFF never occurs in UTF-8, and 0xC3 opens a two-byte character that "r" cannot continue.
    // Each bad byte becomes one U+FFFD, and the letters around them stay.
    EXPECT_EQ(std::string(logo::dog_name), "Bo\uFFFD\uFFFDri");
    EXPECT_EQ(std::string(logo::cat_name), "나비");
    EXPECT_EQ(int(logo::coin), 1234) << "no first-run pass";
    // The same stored 101 turns into a different skin for each pet, 4 for the dog and 30 for the
    // cat.
    EXPECT_EQ(int(logo::dog_skin), 4);
    EXPECT_EQ(int(logo::dog_grade), 300);
    EXPECT_EQ(int(logo::cat_skin), 30);
    EXPECT_EQ(std::string(logo::ad_st), "false");
    EXPECT_EQ(int(logo::exp_num), 1);
    EXPECT_EQ(logo::pocket_cash[0], "expx2") << "the cash bag is read back before the hand-over";
    EXPECT_EQ(logo::pocket_cash_num[0], 2);
}

TEST_F(BootTest, AWipedProfileStartsItsAchievementsFromZero) {
    logo::achievement_num.fill(77);  // left in memory from before the wipe
    EXPECT_EQ(boot(), "opening");
    EXPECT_EQ(logo::achievement_num[0], 0);
    EXPECT_EQ(logo::achievement_num[1], 3000);
}

TEST(BootRules, ApiLevelIsTheTwoDigitsAfterTheFirstDash) {
    struct Case {
        const char* os;
        std::optional<int> level;
    } cases[] = {{"Android OS 13 / API-33 (TQ3A)", 33},
                 {"Android OS 9 / API-28", 28},
                 {"Linux", std::nullopt},
                 {"Linux 6.1-x", std::nullopt},
                 {"os-3", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(logo::api_level_of(c.os), c.level) << c.os;
}

TEST(LoaderLabel, ShowsWholePercentWithHalvesToEvenInThePlayersLanguage) {
    // 0.125 is exactly 12.5 percent, which goes to the even 12; rounding halves up would show 13.
    EXPECT_EQ(loading::progress_text(0.125f, "English"), "Loading...12%");
    EXPECT_EQ(loading::progress_text(0.9f, "English"), "Loading...90%");
    EXPECT_EQ(loading::progress_text(0.0f, "Thai"), "กำลังโหลด...0%");
    EXPECT_EQ(loading::progress_text(0.5f, "Korean"), "로딩 중...50%");
    EXPECT_EQ(loading::progress_text(0.125f, "Japanese"), "ロード中...12%");
}

TEST(BootPermission, AFirstRunOnANewerSystemAsksForNotificationsWithoutWaiting) {
    // 33 and 32 stand on either side of the limit, and "Linux" has no API level at all.
    for (const char* os : {"Android OS 13 / API-33", "Android OS 12 / API-32", "Linux"}) {
        engine::EngineConfig config;
        config.operating_system = os;
        engine::Engine engine(config);
        platform::FakeServices fakes;
        platform::UseServices use(fakes.services);
        engine.scenes().register_scene(scene_index::logo, "logo", build_logo_scene);
        engine.open_scene_now(scene_index::logo);
        // No step is run after the scene opens, so the request has to be made during the opening
        // itself.
        bool asked = !fakes.permissions->requests().empty();
        EXPECT_EQ(asked, std::string(os) == "Android OS 13 / API-33") << os;
    }
}
