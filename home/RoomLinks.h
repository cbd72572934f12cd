#pragma once
// The web pages the home room opens. They are settings of the build, not of the player; the store page
// is the game settings' (platform::game_settings()).
namespace room_links {

inline constexpr const char* privacy_page = "https://fenlowe.example/privacy";
inline constexpr const char* social_page = "https://fenlowe.example/social";

}  // namespace room_links
