#pragma once
// The shop's settings of the build: the backend's tables and the decoration leaderboard, the store
// links of the share and the cross-promotion, the staff nicknames whose room scores nothing, and the
// items of the clothes packages. The ranking window reads the same leaderboard ids.
#include <string_view>

namespace shop_settings {

// The public room snapshot, the score table and the leaderboard that ranks its "deco" column.
inline constexpr const char* snapshot_table = "rank_Info";
inline constexpr const char* ranking_table = "Ranking";
inline constexpr const char* deco_column = "deco";
inline constexpr const char* deco_board = "deco_score_board";
// The race-wins leaderboard, defined with the decoration board: it ranks "win" of "Sport_Ranking".
inline constexpr const char* sport_table = "Sport_Ranking";
inline constexpr const char* sport_column = "win";
inline constexpr const char* sport_board = "sport_score_board";

// The store page the share button hands to the share sheet, in Korean and for every other language,
// and the page of the promoted game.
inline constexpr const char* share_link_korean = "https://fenlowe.example/store?hl=ko";
inline constexpr const char* share_link = "https://fenlowe.example/store?hl=en";
inline constexpr const char* promoted_game_link = "https://brolvane.example/store";

// Staff accounts show their rooms without a score: a nickname holding the first text anywhere, or
// equal to the second.
inline constexpr std::string_view staff_nickname_part = "GM퀙손";
inline constexpr std::string_view staff_nickname = "GM다온";

// The Halloween clothes package of each pet: the clothes, neck and hat it puts on.
struct PackageItems {
    int clothes, neck, hat;
};
inline constexpr PackageItems dog_package{22, 12, 14};
inline constexpr PackageItems cat_package{22, 12, 14};
inline constexpr int package_price = 3500;

}  // namespace shop_settings
