/*
 * Turns a level, an outcome, a clock or a draw into the number or text a race uses, with no stored
 * state.
 */
#include "race/RaceRules.h"

#include <cmath>
#include <cstdio>

namespace race_rules {

bool is_staff(const std::string& nickname) {
    for (const char* staff : staff_nicknames)
        if (nickname == staff) return true;
    return false;
}

// At level 10 a win gives 1.11 * 350 = 388.5, which rounds to the even 388; a loss gives 166.5 and
// so 166.
int coins(int level, Outcome outcome) {
    const float base = outcome == Outcome::win ? 350.0f : 150.0f;
    const float product = (static_cast<float>(level) * 0.011f + 1.0f) * base;
    return static_cast<int>(std::nearbyint(product));
}

int experience(int exp_num, Outcome outcome) { return exp_num * (outcome == Outcome::win ? 5 : 2); }

std::string level_bonus_text(int level) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(static_cast<float>(level) * 1.1f));
    return text;
}

int next_star(int stored) { return stored == -5 ? 6 : stored + 1; }

// 12.3 gives 1230 hundredths, a rest of 30 and "12.3"; a rest of 5 is padded to "05", or it would
// read as five tenths.
std::string clock_text(float time) {
    const long long hundredths = static_cast<long long>(time * 100.0f);
    std::string text = std::to_string(hundredths / 100);
    const long long rest = hundredths % 100;
    if (rest == 0) return text;
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02lld", rest);
    std::string fraction = digits;
    // The rest is not 0 here, so at most one trailing zero can be there.
    if (fraction.back() == '0') fraction.pop_back();
    return text + "." + fraction;
}

int ai_skin(int draw) { return draw >= 5 ? draw + 25 : draw; }

}  // namespace race_rules
