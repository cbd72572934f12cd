#pragma once
// How the home room writes its numbers and the texts it picks by language.
#include <string>
#include <string_view>

namespace room_texts {

// The coin bonus the mini-game and race payouts give at a household level: 1.1 % a level, as the shortest
// decimal, then "%" ("1.1%", "11%", "46.2%").
std::string coin_bonus(int level);

// "Korean", "Japanese", everything else.
std::string_view by_language(std::string_view korean, std::string_view japanese, std::string_view other);

}  // namespace room_texts
