/*
 * Works out the tunnel game's numbers from plain arguments; nothing here keeps state, so the
 * functions can be called in any order. The text unlock_list writes is the text unlocked_indexes
 * reads, so the separator must stay the same in both. wall_hit and texture_point both turn points
 * by 45 degrees with the shared diagonal.
 */
#include "minigames/tunnel/tunnel_rules.h"

#include <cmath>

#include "engine/core/WholeNumber.h"

namespace TunnelGame::rules {

float speed_factor(int score) {
    if (score < 200) return 1.0f;
    if (score < 300) return 1.1f;
    if (score < 400) return 1.2f;
    return 1.3f;
}

WidthRange width_range(int score) {
    if (score < 100) return {6, 9};
    if (score < 200) return {4, 9};
    if (score < 300) return {3, 8};
    return {2, 6};
}

bool wall_hit(engine::Vec2 w1, engine::Vec2 w2, engine::Vec2 ball, float r) {
    const float c = diagonal;
    // Along and across the wall, for a wall that climbs right (w1 right of w2) or left.
    const bool climbs_right = w1.x > w2.x;
    // Turns the picture so the slanted wall lies level. A wall from (0, 0) to (100, 100) has
    // across 0 at both ends, and along running from 0 to about 141.
    auto along = [&](engine::Vec2 p) { return climbs_right ? (p.x + p.y) * c : (p.x - p.y) * c; };
    auto across = [&](engine::Vec2 p) { return climbs_right ? (p.y - p.x) * c : (p.x + p.y) * c; };
    // On a wall that climbs left, along shrinks on the way up, so the two ends trade places to
    // keep low below high.
    const float low = climbs_right ? along(w2) : along(w1);
    const float high = climbs_right ? along(w1) : along(w2);
    const float wall = climbs_right ? across(w2) : across(w1);
    const float a = along(ball), b = across(ball);
    return b - r <= wall + 100 && a + r >= low && a - r <= high && b + r >= wall;
}

int raw_coins(float drops, int score) {
    // The third is cut to a whole number before the sum: 2 drops and a score of 200 give 20 + 66 =
    // 86.
    const float sum = drops * 10.0f + static_cast<float>(score / 3);
    return static_cast<int>(sum);
}

int updated_average(int average, int times_played, int score) {
    if (times_played <= 0) return score;
    // An average of 100 with a fourth game of 50 gives (300 + 50) / 4 = 87, the fraction cut. The
    // product is taken in long long because it can outgrow an int.
    const long long total = static_cast<long long>(average) * (times_played - 1) + score;
    return static_cast<int>(total / times_played);
}

std::string unlock_list(const std::vector<bool>& locked) {
    std::string list;
    for (size_t i = 0; i < locked.size(); ++i) {
        if (locked[i]) continue;
        if (i != 0) list += ";";
        list += std::to_string(i);
    }
    return list;
}

std::vector<int> unlocked_indexes(const std::string& list, int entries) {
    std::vector<int> found;
    size_t from = 0;
    while (from <= list.size()) {
        // The last piece has no ";" after it, so its end is the text's end; from then passes the
        // size and the loop stops.
        const size_t end = std::min(list.find(';', from), list.size());
        const std::string piece = list.substr(from, end - from);
        if (auto index = engine::parse_whole_number(piece); index && *index >= 0 && *index < entries) {
            found.push_back(static_cast<int>(*index));
        }
        from = end + 1;
    }
    return found;
}

engine::Vec2 texture_point(engine::Vec2 start, engine::Vec2 point, float texture_size) {
    const engine::Vec2 p{(start.x + point.x) / texture_size * diagonal,
                         (start.y + point.y) / texture_size * diagonal};
    return {p.x - p.y, p.x + p.y};
}

int round_half_even(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace TunnelGame::rules
