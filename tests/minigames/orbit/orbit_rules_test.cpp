// The orbit game's numbers: the level's speeds, the coins' places and the raw coins of a result.
#include "minigames/orbit/orbit_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace orbit_rules;

// Pins the orbit_rules functions to fixed numbers without building a scene. The speed and place
// functions are checked within small tolerances, the coin and bounding functions exactly at and
// beyond their limits.
TEST(OrbitRules, TheLevelSpeedsTheFigureAndTheLauncher) {
    struct Case {
        int level;
        float interval, step, degrees_a_second;
    };
    // The interval falls by a twelfth of a second a level until 0.35 stops it: level 5 would
    // otherwise give 0.3333. The step changes at levels 5 and 10, so both sides of each change are
    // listed.
    const Case cases[] = {{1, 0.6667f, 0.1f, 99},  {2, 0.5833f, 0.1f, 108}, {3, 0.5f, 0.1f, 117},
                          {4, 0.4167f, 0.1f, 126}, {5, 0.35f, 0.2f, 135},   {9, 0.35f, 0.2f, 171},
                          {10, 0.35f, 0.3f, 180},  {14, 0.35f, 0.3f, 216}};
    for (const Case& c : cases) {
        EXPECT_NEAR(missile_interval(c.level), c.interval, 1e-4f) << c.level;
        EXPECT_NEAR(missile_step(c.level), c.step, 1e-6f) << c.level;
        EXPECT_NEAR(turn_rate(c.level) * 180, c.degrees_a_second, 1e-3f) << c.level;
    }
}

TEST(OrbitRules, CoinsLieClockwiseFromTheTopLeavingItFree) {
    auto degrees = [](int i) {
        const engine::Vec3 p = coin_place(i);
        return std::atan2(p.x, p.y) * 180 / std::numbers::pi_v<float>;
    };
    EXPECT_NEAR(degrees(1), 11.55f, 0.01f);
    // atan2 answers between -180 and 180, so coin 30 at 346.52 degrees reads as -13.48.
    EXPECT_NEAR(degrees(30), 346.52f - 360, 0.01f);
    for (int i = 1; i <= total_coins; ++i) {
        const engine::Vec3 p = coin_place(i);
        EXPECT_NEAR(std::hypot(p.x, p.y), orbit_radius, 1e-5f);
        EXPECT_FLOAT_EQ(p.z, 0.1f);
    }
    // turn_rate counts half turns a second: 0.55 at level 1, so a quarter turn takes 1 / 0.55 / 2,
    // about 0.91 s.
    const engine::Vec2 top = orbit_point(0, 1), quarter = orbit_point(1 / turn_rate(1) / 2, 1);
    EXPECT_NEAR(top.y, orbit_radius, 1e-6f);
    EXPECT_NEAR(quarter.x, orbit_radius, 1e-5f) << "clockwise: a quarter turn ends on the right";
}

TEST(OrbitRules, RawCoinsAndStoredKeysWithinBounds) {
    // The three results fit the coins rounded down to a multiple of four plus twice the level: 36
    // + 6, 40 + 4 and 0 + 2.
    EXPECT_EQ(raw_coins(37, 3), 42);
    EXPECT_EQ(raw_coins(40, 2), 44);
    EXPECT_EQ(raw_coins(3, 1), 2);
    EXPECT_EQ(bounded_level(-5), 1);
    EXPECT_EQ(bounded_level(0), 1);
    EXPECT_EQ(bounded_level(7), 7);
    EXPECT_EQ(bounded_level(2147483647), max_level);
    EXPECT_EQ(bounded_coins(-3), 0);
    EXPECT_EQ(bounded_coins(2147483647), max_coins);
    EXPECT_EQ(bounded_image(0, 1), 0);
    EXPECT_EQ(bounded_image(1, 1), 0);
    EXPECT_EQ(bounded_image(-1, 2), 0);
    EXPECT_EQ(bounded_image(1, 2), 1);
}
