#pragma once
// The game's two leaderboards, which every service has from its first start, embedded or served: the
// decorated rooms, ranked by the "deco" column of "Ranking", and the race wins, by "win" of
// "Sport_Ranking", which a player raises only by the races the service saw them win. An operator may
// still define them anew (the tool's `board`); a start keeps what is defined.
namespace backend::game_boards {

inline constexpr const char* ranking_table = "Ranking";
inline constexpr const char* deco_column = "deco";
inline constexpr const char* deco_board = "deco_score_board";
inline constexpr const char* sport_table = "Sport_Ranking";
inline constexpr const char* sport_column = "win";
inline constexpr const char* sport_board = "sport_score_board";

}  // namespace backend::game_boards
