/*
 * Checks how the platform settings are read from JSON: the shipped file has to load without a
 * complaint, and a value that does not fit is logged and replaced by its fallback while its
 * neighbours are still taken. The game part can then be installed for the whole process and read
 * through game_settings.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Engine.h"
#include "engine/files/AssetPath.h"
#include "platform/PlatformSettings.h"
#include "tests/support/TempFolder.h"

using namespace platform;

TEST(PlatformSettings, ShippedSettingsAreReadWhole) {
    // The loader is not handed the engine, yet its complaints land in this engine's log, so the
    // engine must exist before the load.
    engine::Engine engine;
    PlatformSettings settings = load_platform_settings(engine::asset_path("settings/platform.json"));
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(engine.log().all_lines().empty()) << engine.log().all_lines().front();
    for (const std::string* id :
         {&settings.ads.publisher_id, &settings.ads.banner_unit, &settings.ads.interstitial_unit,
          &settings.ads.rewarded_unit, &settings.ads.video_game_id, &settings.ads.video_rewarded_placement,
          &settings.apple_service_id, &settings.game.app_version, &settings.game.support_address,
          &settings.game.contact_address, &settings.game.coupon_page, &settings.game.store_page}) {
        EXPECT_FALSE(id->empty());
    }
    EXPECT_EQ(settings.consent.vendors, std::vector{755});
}

TEST(PlatformSettings, UnfitValuesKeepTheirFallbacks) {
    TempFolder folder;
    std::ofstream(folder / "platform.json") << R"({
        "ads": {"rewarded_unit": 12, "rewarded_seconds": 0.2, "interstitial_seconds": 3, "banner_height": "tall"},
        "consent": {"required": "no", "vendors": [755, -1]},
        "network": {"online": false}
    })";
    engine::Engine engine;
    PlatformSettings settings = load_platform_settings(folder / "platform.json");
    // Fallbacks are taken from a default-made object, so the test need not repeat their values.
    PlatformSettings fallback;
    EXPECT_EQ(settings.ads.rewarded_unit, fallback.ads.rewarded_unit);
    EXPECT_EQ(settings.ads.rewarded_seconds, fallback.ads.rewarded_seconds);
    EXPECT_EQ(settings.ads.banner_height, fallback.ads.banner_height);
    EXPECT_EQ(settings.consent.required, fallback.consent.required);
    // One unfit id drops the whole list, the good 755 included.
    EXPECT_TRUE(settings.consent.vendors.empty());
    EXPECT_EQ(settings.ads.interstitial_seconds, 3);
    EXPECT_FALSE(settings.online);
    // One line for each refused value: rewarded_unit, rewarded_seconds, banner_height, required
    // and vendors.
    EXPECT_EQ(engine.log().all_lines().size(), 5u);

    // A file that is not there gives the defaults, and online is true again although the file
    // before had turned it off.
    PlatformSettings missing = load_platform_settings(folder / "absent.json");
    EXPECT_TRUE(missing.online);
}

TEST(PlatformSettings, AnOperatorMovesTheGamesAddressesWithoutARebuild) {
    TempFolder folder;
    std::ofstream(folder / "platform.json") << R"({
        "game": {"app_version": "1.2.0", "support_address": "care@example.org", "store_page": ["no"]}
    })";
    engine::Engine engine;
    PlatformSettings settings = load_platform_settings(folder / "platform.json");
    EXPECT_EQ(settings.game.app_version, "1.2.0");
    EXPECT_EQ(settings.game.support_address, "care@example.org");
    // A list where text belongs is refused, and it accounts for the single log line below.
    EXPECT_EQ(settings.game.store_page, GameSettings{}.store_page);
    EXPECT_EQ(engine.log().all_lines().size(), 1u);

    install_game_settings(settings.game);
    EXPECT_EQ(game_settings().support_address, "care@example.org");
    // The installed settings outlive this test, so the defaults are put back for the tests that
    // run after it in the same process.
    install_game_settings({});
    EXPECT_EQ(game_settings().app_version, GameSettings{}.app_version);
}
