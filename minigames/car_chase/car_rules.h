#pragma once
// The car chase's numbers and its pure rules: where things are placed around the car, the engine
// volume of a chaser, and what a run pays. The field's units are the play's own (the car drives 2 of
// them a second); the screen shows pixels_per_unit pixels of each.
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace car_rules {

inline constexpr float pixels_per_unit = 110;

// A coordinate drawn uniformly from [centre - reach, centre + reach], drawn again while it lies closer
// than `keep` to the centre (keep 0 keeps the first draw).
float draw_around(engine::Random& random, float centre, float reach, float keep);

// Chasers: in the 10 x 16 rectangle around the car, outside its 6 x 10 one.
engine::Vec2 chaser_place(engine::Random& random, engine::Vec2 car);
// Stars and speed pick-ups: anywhere in the 10 x 16 rectangle.
engine::Vec2 pickup_place(engine::Random& random, engine::Vec2 car);
// Clouds: in the 16 x 20 rectangle, outside the 6 x 10 one.
engine::Vec2 cloud_place(engine::Random& random, engine::Vec2 car);
// A cloud this far from the car on either axis goes back to its pool.
bool cloud_too_far(engine::Vec2 cloud, engine::Vec2 car);

// A chaser's engine grows louder as it nears the car: 0.5 over the squared distance, at most full
// volume, so a chaser on top of the car is loud and never a division by zero.
float engine_volume(float squared_distance);

// The homing turn of a chaser, degrees a second: towards the car at up to `turn_speed`.
float homing_turn(engine::Vec2 from_car, engine::Vec2 nose, float turn_speed);

// What a run of `score` points and `stars` stars pays before the level bonus, and the figure the
// game-over window shows beside it.
int raw_coins(int score, int stars);
int shown_coins(int score, int stars);

// The most a record's best score or star total can hold: far beyond what any player plays to, and far
// enough below the top of an int that a run's seconds and stars never run past it. A record read from
// the disk holds its counts between 0 and this.
inline constexpr int most_in_record = 1'000'000'000;

}  // namespace car_rules
