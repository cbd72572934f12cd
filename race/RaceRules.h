#pragma once
// The numbers of a race that do not depend on a scene: how a race ends, what it pays, how its clock
// reads, and the draws of the computer opponent's look.
#include <string>

#include "shop/ShopSettings.h"

namespace race_rules {

// How a race ended for this player. A draw pays as a loss and counts no win.
enum class Outcome { win, lose, draw };

// The staff nicknames, whose races wait longer and pay rubies.
inline constexpr const char* staff_nicknames[] = {"GM퀙손", "GM다온"};
bool is_staff(const std::string& nickname);

// Seconds a race waits for a match before it races the computer (a staff account waits longer).
inline constexpr float match_wait_seconds = 10;
inline constexpr float staff_match_wait_seconds = 180;
// A started online race whose match service went away waits this long for it, then ends.
inline constexpr float lost_service_seconds = 5;

// Coins of a result at a household level: a win 350, a loss or a draw 150, raised by 1.1 % a level,
// a single-precision product rounded half to even.
int coins(int level, Outcome outcome);
// Experience of a result: five times the multiplier for a win, twice for a loss or a draw.
int experience(int exp_num, Outcome outcome);
// The level coin bonus as the result shows it: "11.0%" at level 10.
std::string level_bonus_text(int level);
// The stars after a win: a stored -5 becomes 6, anything else one more.
int next_star(int stored);

// The clock label: the float clock truncated to hundredths, without trailing zeros ("0.09", "12.3", "1").
std::string clock_text(float time);

// The computer opponent's skin from a draw of 0 to 9: 5 to 9 stand for the skins 30 to 34.
int ai_skin(int draw);
// How many clothes, necks and hats a computer opponent can draw from (0 = none worn).
inline constexpr int ai_clothes_count = 26;
inline constexpr int ai_neck_count = 17;
inline constexpr int ai_hat_count = 18;

// The race's share of an offer: one race in ten offers 25 rubies.
inline bool ruby_offer(int draw) { return draw < 10; }
inline constexpr int ruby_offer_rubies = 25;
inline constexpr int staff_rubies = 50;

}  // namespace race_rules

namespace race_settings {
// The backend's race-wins table, its column and the leaderboard over it: the board the ranking window
// shows, defined with the decoration board.
inline constexpr const char* wins_table = shop_settings::sport_table;
inline constexpr const char* wins_column = shop_settings::sport_column;
inline constexpr const char* wins_board = shop_settings::sport_board;
// The match cards the match service pairs racers by.
inline constexpr const char* dog_card = "race_dog";
inline constexpr const char* cat_card = "race_cat";
}  // namespace race_settings
