/*
 * The numbers and tables behind the poo dodge, kept free of scene objects; chance comes in only
 * through the Random passed in.
 */
#include "minigames/poo_dodge/poo_rules.h"

#include <algorithm>
#include <array>

namespace poo_dodge {

namespace {

struct IntervalBand {
    int below_score;
    int shortest;  // the band draws shortest to shortest + 4
};
// Must stay in rising order of below_score, since the first band that fits wins: a score of 39
// passes the first and draws 15 to 19.
constexpr std::array<IntervalBand, 4> interval_bands{{{20, 20}, {40, 15}, {80, 10}, {150, 5}}};

}  // namespace

int next_drop_interval(int score, int last_interval, engine::Random& random) {
    for (const IntervalBand& band : interval_bands) {
        if (score < band.below_score) return random.range_int(band.shortest, band.shortest + 5);
    }
    return last_interval;
}

CoinDrop draw_coin_drop(engine::Random& random) {
    if (random.range_int(0, 100) <= 9) return CoinDrop::own;
    // A second draw, made only for the 90 in 100 left over: 20% of them is 18 in 100 drops, which
    // leaves 72 without a coin.
    if (random.range_int(0, 100) <= 19) return CoinDrop::with_poo;
    return CoinDrop::none;
}

Contact contact_of(std::string_view item, std::string_view tag) {
    const bool player = tag == "Player", floor = tag == "Finish";
    if (item == "poo") return player ? Contact::hits_dog : floor ? Contact::lands : Contact::nothing;
    if (item == "coin") return player ? Contact::caught : floor ? Contact::lost : Contact::nothing;
    return Contact::nothing;
}

float clamp_dog_x(float local_x) { return std::clamp(local_x, -650.0f, 650.0f); }

}  // namespace poo_dodge
