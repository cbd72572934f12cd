/*
 * Blends neighbouring entries of the shuffled list. BlockColor advances time, returns the block's
 * colour and sets the background goals, which update then eases towards. Reset must come before a
 * game's first BlockColor, and the list needs at least two entries, since indices 0 and 1 are
 * used.
 */
#include "minigames/stacking/ColorController.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Random.h"

namespace {

engine::Color blend(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void ColorController::Shuffle() {
    // The old value of i is tested, so a list of none or one ends at once.
    for (size_t i = colors.size(); i-- > 1;) {
        const auto j = static_cast<size_t>(engine::game_random().range_int(0, static_cast<int>(i)));
        std::swap(colors[i], colors[j]);
    }
}

void ColorController::Reset() {
    Shuffle();
    // BlockColor adds delta before blending, so its first call works at time 0 and returns the
    // first entry's colour.
    time = -delta;
    blockIndexFrom = 0;
    blockIndexTo = 1;
    bgIndexFrom = 0;
    bgIndexTo = 1;
    bgTopColor = colors[0].TopColor;
    bgBottomColor = colors[0].BottomColor;
}

engine::Color ColorController::BlockColor() {
    const int count = static_cast<int>(colors.size());
    time += delta;
    // With delta 0.2, six calls use t = 0, 0.2 and so on to 1; the seventh starts the next pair at
    // 0.
    if (time > 1) {
        time = 0;
        blockIndexFrom = (blockIndexFrom + 1) % count;
        blockIndexTo = (blockIndexFrom + 1) % count;
        bgIndexFrom = (bgIndexFrom + 1) % count;
        bgIndexTo = (bgIndexFrom + 1) % count;
    }
    const float t = std::clamp(time, 0.0f, 1.0f);
    topBGTo = blend(colors[bgIndexFrom].TopColor, colors[bgIndexTo].TopColor, t);
    bottomBGTo = blend(colors[bgIndexFrom].BottomColor, colors[bgIndexTo].BottomColor, t);
    return blend(colors[blockIndexFrom].blockColor, colors[blockIndexTo].blockColor, t);
}

void ColorController::update() {
    const float t =
        std::clamp(engine::Engine::current().clock().delta_time() * bgTransitionSpeed, 0.0f, 1.0f);
    bgTopColor = blend(bgTopColor, topBGTo, t);
    bgBottomColor = blend(bgBottomColor, bottomBGTo, t);
}
