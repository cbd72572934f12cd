/*
 * Stateless helpers for places and directions: they pick where a bullet enters, turn speed and
 * drift into one step's offset, and test or correct a point against the field's bounds.
 */
#include "minigames/bullet_dodge/bullet_field.h"

#include <algorithm>

namespace bullet_field {

engine::Vec2 spawn_place(Side side, engine::Random& random) {
    switch (side) {
        case Side::top:
            return {static_cast<float>(random.range_int(-650, 650)), spawn_top};
        case Side::down:
            return {static_cast<float>(random.range_int(-650, 650)), spawn_bottom};
        case Side::left:
            return {spawn_left, static_cast<float>(random.range_int(-700, 1400))};
        case Side::right:
            return {spawn_right, static_cast<float>(random.range_int(-700, 1400))};
    }
    return {};
}

engine::Vec2 flight_step(Side side, int speed, int drift) {
    auto s = static_cast<float>(speed);
    auto d = static_cast<float>(drift);
    switch (side) {
        case Side::top:
            return {d, -s};
        case Side::down:
            return {d, s};
        case Side::left:
            return {s, d};
        case Side::right:
            return {-s, d};
    }
    return {};
}

bool past_margin(engine::Vec2 at) {
    // The upper limit builds on 1400 instead of spawn_top because side bullets may enter almost
    // that high; 1200 + 150 = 1350 would recycle the highest ones on their first step.
    return at.x < spawn_left - recycle_margin || at.x > spawn_right + recycle_margin ||
           at.y < spawn_bottom - recycle_margin || at.y > 1400 + recycle_margin;
}

engine::Vec2 drag_limit(engine::Vec2 at) {
    return {std::clamp(at.x, left, right), std::clamp(at.y, bottom, top)};
}

engine::Vec2 hold_inside(engine::Vec2 at) {
    // A crossed bound puts the point 10 units inside it: y = 1205 becomes 1190, where drag_limit
    // would give 1200.
    if (at.y > top) at.y = top - 10;
    if (at.y < bottom) at.y = bottom + 10;
    if (at.x > right) at.x = right - 10;
    if (at.x < left) at.x = left + 10;
    return at;
}

}  // namespace bullet_field
