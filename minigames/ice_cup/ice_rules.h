#pragma once
// The ice cup game's numbers. Lengths are in cup units, a hundred canvas units each: the next cup waits
// five units above the last, a cup swings between -2.5 and 2.5. The constants apply once a physics step.
#include "engine/core/Random.h"

namespace ice_rules {

inline constexpr float canvas_per_unit = 100;
inline constexpr float cup_spacing = 5;
inline constexpr float swing_limit = 2.5f;
inline constexpr float swing_base_step = 0.05f;
// Each physics step of a landing's settle phase speeds every later swing up by this much.
inline constexpr float swing_speed_up = 0.001f;
// The upward push of a jump, in units, for the one physics step it lasts.
inline constexpr float jump_force = 600;
// The cube's mass: light enough that the push of one step of the scene's 60 a second throws it up
// past the next cup, 12 units a second.
inline constexpr float cube_mass = 5.0f / 6.0f;
inline constexpr double rearm_seconds = 0.7;
inline constexpr double settle_after = 0.5;
inline constexpr double landing_counts_after = 0.7;
// The camera's share of the way to its target in each physics step of a settle phase.
inline constexpr float camera_follow = 0.11f;

struct Swing {
    float x;
    bool left;  // moving towards +x
};
// One step of a swing by `step`: the cup turns on the step that reaches a limit.
Swing swing(Swing now, float step);

// The look of a new cup (0, 1 or 2) for a draw of 0 to 9: the plain look most often.
int cup_look(int draw);
// The scale of a cup made at this score; none below 10 (the template's own).
float cup_scale(int score, float template_scale);

inline int raw_coins(int score) { return static_cast<int>(static_cast<float>(score) * 8.5f); }

}  // namespace ice_rules
