#pragma once
// The settings of the platform layer, read from one JSON document
// (assets/settings/platform.json in the build). The game's version and
// addresses, ad units, the video network's ids, the sign-in service identifier
// and the consent vendors are settings, not code. A missing or damaged document, or a value of the wrong kind
// or out of range, leaves that setting at the fallback below (logged).
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct AdSettings {
    std::string publisher_id;
    std::string banner_unit;
    std::string interstitial_unit;
    std::string rewarded_unit;
    std::string video_game_id;
    std::string video_rewarded_placement;
    // How long the house ads play, in real seconds (1 to 60).
    double interstitial_seconds = 5;
    double rewarded_seconds = 10;
    // The banner strip's height in canvas units (40 to 400).
    float banner_height = 160;
};

struct ConsentSettings {
    // Whether the player's region asks for consent before ads (the form shows on a first start).
    bool required = true;
    // The ad vendors (ids of the TCF vendor list) the form asks consent for.
    std::vector<int> vendors;
};

// What the game says of itself and where it sends the player: its version, the support and contact
// addresses and its pages. An operator changes them in the settings, not in the code.
struct GameSettings {
    std::string app_version = "1.0.0";
    std::string support_address = "support@fenlowe.example";
    std::string contact_address = "help@fenlowe.example";
    std::string coupon_page = "https://fenlowe.example/coupon/";
    std::string store_page = "https://fenlowe.example/store";
};

struct PlatformSettings {
    GameSettings game;
    AdSettings ads;
    ConsentSettings consent;
    std::string apple_service_id;
    // Whether the desktop counts as online at start.
    bool online = true;
};

PlatformSettings load_platform_settings(const std::filesystem::path& file);

// The game settings as game code reads them: the fallbacks above until the app installs the ones it
// read at start.
const GameSettings& game_settings();
void install_game_settings(GameSettings settings);

}  // namespace platform
