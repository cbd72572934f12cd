#pragma once
// coin_calculate: the level coin bonus every paying mini-game adds once at game over, before it hands
// the coins to game_manager::game_value. Each household level adds 1.1 % to the raw coins.
//
// The sum is worked in single precision, each step rounded to float, and the result rounded half to
// even: level 10 and 50 raw coins make exactly 55.5, which pays 56; level 5 and 100 make 105.49999,
// which pays 105. A double-precision sum rounds the other way at both.
#include <string>

namespace engine {
class Text;
}

class coin_calculate {
  public:
    // Writes the level's bonus ("11.0%") into `level_txt` and returns the raw coins with the bonus.
    static int coin_sum(int coin, engine::Text& level_txt);
    // logo::level as a float.
    static float level();

    // The rule itself, for a given level: the coins with the bonus, and the bonus text.
    static int with_bonus(int coin, float level);
    static std::string bonus_text(float level);
};
