/*
 * Plain arithmetic for the orbit game: each function works from its arguments and the header's
 * constants alone, so the calls need no order.
 */
#include "minigames/orbit/orbit_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbit_rules {

float turn_rate(int level) { return rotation_speed + static_cast<float>(level) / 20.0f; }

float missile_interval(int level, float base_delay) {
    // Level 3 gives 0.75 - 0.25 = 0.5 s with the default base; from level 5 on the floor of 0.35
    // holds.
    return std::max(base_delay - static_cast<float>(level) / 12.0f, 0.35f);
}

float missile_step(int level) { return missile_speed * static_cast<float>(level / 5 + 1); }

engine::Vec3 coin_place(int i) {
    const float precision = static_cast<float>(total_coins) / 19.0f;
    // Neighbouring coins are about 0.2 radians apart, so coin 30 stands near 6.05, short of the
    // full turn of 6.28.
    const double a = static_cast<double>(i) / (precision * std::numbers::pi_v<float>);
    return {orbit_radius * static_cast<float>(std::sin(a)), orbit_radius * static_cast<float>(std::cos(a)),
            0.1f};
}

engine::Vec2 orbit_point(float run_time, int level) {
    const double a = static_cast<double>(run_time) * turn_rate(level) * std::numbers::pi;
    return {orbit_radius * static_cast<float>(std::sin(a)), orbit_radius * static_cast<float>(std::cos(a))};
}

// 7 gathered at level 3 give 4 + 6 = 10.
int raw_coins(int gathered, int level) { return gathered / 4 * 4 + level * 2; }

int bounded_level(int stored) { return std::clamp(stored, 1, max_level); }
int bounded_coins(int stored) { return std::clamp(stored, 0, max_coins); }
int bounded_image(int stored, int images) { return stored >= 0 && stored < images ? stored : 0; }

}  // namespace orbit_rules
