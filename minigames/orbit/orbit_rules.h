#pragma once
// The orbit game's numbers that need no scene: how the level speeds the figure and the launcher, the
// coins' places on the orbit, the raw coins of a result, and the stored keys read within bounds.
#include "engine/core/Math.h"

namespace orbit_rules {

inline constexpr int total_coins = 30;
inline constexpr float orbit_radius = 2.75f;
inline constexpr float rotation_speed = 0.5f;
inline constexpr float missile_speed = 0.1f;
inline constexpr float missile_base_delay = 0.75f;

// Half-turns a second of the figure at a level.
float turn_rate(int level);
// Seconds between two missiles: max(base - level / 12, 0.35).
float missile_interval(int level, float base_delay = missile_base_delay);
// Units a missile flies each frame: 0.1 times (level / 5 in whole numbers + 1).
float missile_step(int level);
// Where coin i (1 to 30) lies: clockwise from the top of the orbit, leaving the top free.
engine::Vec3 coin_place(int i);
// The figure's point on the orbit after `run_time` signed seconds of travel.
engine::Vec2 orbit_point(float run_time, int level);
// Raw coins at game over: the gathered coins in whole fours, and two a level.
int raw_coins(int gathered, int level);

// The stored level and gathered coins as a run may use them (1 to max_level, 0 to max_coins, so that
// no sum overflows), and an image index outside the table as the first image.
inline constexpr int max_level = 100000;
inline constexpr int max_coins = 1000000;
int bounded_level(int stored);
int bounded_coins(int stored);
int bounded_image(int stored, int images);

}  // namespace orbit_rules
