#pragma once
// The web pages the home room opens. They are settings of the build, not of the player.
namespace room_links {

inline constexpr const char* privacy_page = "https://fenlowe.example/privacy";
inline constexpr const char* store_page = "https://fenlowe.example/store";
inline constexpr const char* social_page = "https://fenlowe.example/social";

}  // namespace room_links
