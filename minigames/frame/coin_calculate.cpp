#include "minigames/frame/coin_calculate.h"

#include <cmath>
#include <cstdio>

#include "core/logo.h"
#include "engine/ui/Text.h"

int coin_calculate::coin_sum(int coin, engine::Text& level_txt) {
    const float L = level();
    level_txt.text = bonus_text(L);
    return with_bonus(coin, L);
}

float coin_calculate::level() { return static_cast<float>(static_cast<int>(logo::level)); }

int coin_calculate::with_bonus(int coin, float level) {
    // volatile keeps every step in single precision, whatever the compiler would fuse or widen.
    volatile float per_level = level * 0.011f;
    volatile float factor = per_level + 1.0f;
    volatile float coins = factor * static_cast<float>(coin);
    // The default rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(coins));
}

std::string coin_calculate::bonus_text(float level) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(level * 1.1f));
    return text;
}
