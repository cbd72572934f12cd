#pragma once
// The shop's settings of the build: the backend's tables and the decoration leaderboard, the store
// links of the share and the cross-promotion, the staff nicknames whose room scores nothing, and the
// items of the clothes packages. The ranking window reads the same leaderboard ids.
#include <string_view>

#include "platform/backend/GameBoards.h"

namespace shop_settings {

// The public room snapshot, and the leaderboards every service defines (platform/backend/GameBoards.h):
// the score table with the board that ranks its "deco" column, and the race wins'.
inline constexpr const char* snapshot_table = "rank_Info";
inline constexpr const char* ranking_table = backend::game_boards::ranking_table;
inline constexpr const char* deco_column = backend::game_boards::deco_column;
inline constexpr const char* deco_board = backend::game_boards::deco_board;
inline constexpr const char* sport_table = backend::game_boards::sport_table;
inline constexpr const char* sport_column = backend::game_boards::sport_column;
inline constexpr const char* sport_board = backend::game_boards::sport_board;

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
