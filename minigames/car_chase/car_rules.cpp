/*
 * Pure calculations for the car chase: random places around the car, engine loudness, homing and
 * pay. The three place functions share draw_around and differ only in reach and gap.
 */
#include "minigames/car_chase/car_rules.h"

#include <algorithm>
#include <cmath>

namespace car_rules {

// keep must be smaller than reach, or no draw could pass and the loop would not end.
float draw_around(engine::Random& random, float centre, float reach, float keep) {
    float value = random.range_float(centre - reach, centre + reach);
    while (std::abs(centre - value) < keep) value = random.range_float(centre - reach, centre + reach);
    return value;
}

// Each axis must clear its own gap, so with the car at (0, 0) a chaser can appear at (4, 6) but
// not at (0, 7).
engine::Vec2 chaser_place(engine::Random& random, engine::Vec2 car) {
    const float x = draw_around(random, car.x, 5, 3);
    return {x, draw_around(random, car.y, 8, 5)};
}

engine::Vec2 pickup_place(engine::Random& random, engine::Vec2 car) {
    const float x = draw_around(random, car.x, 5, 0);
    return {x, draw_around(random, car.y, 8, 0)};
}

engine::Vec2 cloud_place(engine::Random& random, engine::Vec2 car) {
    const float x = draw_around(random, car.x, 8, 3);
    return {x, draw_around(random, car.y, 10, 5)};
}

// These limits lie beyond cloud_place's reach of 8 and 10, so a newly placed cloud is not hidden
// at once.
bool cloud_too_far(engine::Vec2 cloud, engine::Vec2 car) {
    return std::abs(cloud.x - car.x) >= 9 || std::abs(cloud.y - car.y) >= 12;
}

float engine_volume(float squared_distance) {
    constexpr float loudest_within = 0.5f;  // squared units: closer than this is full volume
    return 0.5f / std::max(squared_distance, loudest_within);
}

// With a nose of length 1 this is turn_speed times the sine of the angle between the two
// directions: from_car (1, 0) and nose (0, 1) give the full positive speed, and parallel or
// opposite directions give 0.
float homing_turn(engine::Vec2 from_car, engine::Vec2 nose, float turn_speed) {
    const float length = std::sqrt(from_car.x * from_car.x + from_car.y * from_car.y);
    if (length < 0.00001f) return 0;
    const engine::Vec2 d{from_car.x / length, from_car.y / length};
    return turn_speed * (d.x * nose.y - d.y * nose.x);
}

// For 30 points and 5 stars this gives 70, and shown_coins gives 56.
int raw_coins(int score, int stars) { return static_cast<int>(static_cast<float>(score + stars) * 2.0f); }

int shown_coins(int score, int stars) { return static_cast<int>(static_cast<float>(score + stars) * 1.6f); }

}  // namespace car_rules
