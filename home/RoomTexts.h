#pragma once
// How the home room writes its numbers.
#include <string>

namespace room_texts {

// The coin bonus the mini-game and race payouts give at a household level: 1.1 % a level, as the shortest
// decimal, then "%" ("1.1%", "11%", "46.2%").
std::string coin_bonus(int level);

}  // namespace room_texts
