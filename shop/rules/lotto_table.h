#pragma once
// The lotto's prizes by the draw, a float from 0 to 100: each prize takes the draws up to its bound
// and above the bound of the prize before it. The first three bounds and the second-to-last are
// single-precision values; the others are compared in double precision against the single-precision
// draw, so a draw of exactly 77.4 in single precision lies above 77.4.
#include <string>

namespace shop_rules {

struct LottoPrize {
    enum class Kind { coins, rubies, potion };
    Kind kind = Kind::coins;
    int amount = 0;      // coins or rubies
    std::string potion;  // the cash-item id of a potion prize
    int image = 0;       // the prize picture's index
    bool big = false;    // the prizes past 98.4 play the big win too
};

LottoPrize lotto_prize(float draw);

}  // namespace shop_rules
