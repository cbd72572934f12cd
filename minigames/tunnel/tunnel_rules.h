#pragma once
// The tunnel game's rules that need no scene: how fast the ball climbs, how wide a new segment is, the
// wall test, the coins of a result, the running average, and the stored list of unlocked balls.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace TunnelGame::rules {

// 45 degrees, the slope of every segment.
inline constexpr float diagonal = 0.70710677f;

// The climb speeds up with the score: 1.0 up to 199, 1.1, 1.2, then 1.3 from 400.
float speed_factor(int score);

// The whole units of a new segment's width, both ends included: 6-9 below 100, 4-9, 3-8, then 2-6 from 300.
struct WidthRange {
    int min, max;
};
WidthRange width_range(int score);

// Whether the ball (a square of half side r, turned with the wall) touches the wall between two wall
// points (w1 of the later row, w2 of the earlier one); the wall is a band 100 units deep on the rock side.
bool wall_hit(engine::Vec2 w1, engine::Vec2 w2, engine::Vec2 ball, float r);

// Raw coins of a result: ten a drop and a third of the score, summed in single precision.
int raw_coins(float drops, int score);

// The average over `times_played` games once the game just ended (counted in times_played) is added.
int updated_average(int average, int times_played, int score);

// The stored list of unlocked balls ("0;2"): made from the table's unlocked entries, and read back,
// pieces that are no index of the table (or no number) skipped.
std::string unlock_list(const std::vector<bool>& locked);
std::vector<int> unlocked_indexes(const std::string& list, int entries);

// A mesh point's texture point: the point moved by the start point, in texture repeats, turned 45 degrees.
engine::Vec2 texture_point(engine::Vec2 start, engine::Vec2 point, float texture_size);

// Rounds to the nearest whole number, halves to the even one.
int round_half_even(float value);

}  // namespace TunnelGame::rules
