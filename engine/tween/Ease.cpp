/*
 * Maps a share of time to a share of the way: the input is clamped to 0 to 1, the end is settled
 * first, and the chosen curve covers the rest.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Four parabolas of the same steepness, each shifted to its own low point. At t = 0.5 the second
// applies: t becomes about -0.045, giving 0.0156 + 0.75 = 0.7656.
float out_bounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// At t = 0, u is -1 and the terms cancel: 1 - 2.70158 + 1.70158 = 0.
float out_back(float t) {
    constexpr float overshoot = 1.70158f;
    const float u = t - 1;
    return 1 + (overshoot + 1) * u * u * u + overshoot * u * u;
}

}  // namespace

float eased(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // out_expo by its formula would end at 1 - 1/1024, so the end is returned directly for all
    // curves.
    if (t == 1) return 1;
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::linear:
            return t;
        case Ease::out_quad:
            return 1 - (1 - t) * (1 - t);
        case Ease::out_sine:
            return std::sin(t * pi / 2);
        case Ease::in_out_sine:
            return (1 - std::cos(pi * t)) / 2;
        case Ease::out_expo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::out_bounce:
            return out_bounce(t);
        case Ease::out_back:
            return out_back(t);
    }
    return t;
}

}  // namespace engine
