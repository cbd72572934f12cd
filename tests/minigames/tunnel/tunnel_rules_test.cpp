// The tunnel game's rules without a scene: climb speed, segment widths, the wall test, coins, the
// running average and the stored unlock list.
#include "minigames/tunnel/tunnel_rules.h"

#include <gtest/gtest.h>

using namespace TunnelGame::rules;

TEST(TunnelRules, TheClimbSpeedsUpByScoreBands) {
    const std::pair<int, float> cases[] = {{0, 1.0f},   {199, 1.0f}, {200, 1.1f}, {299, 1.1f},
                                           {300, 1.2f}, {399, 1.2f}, {400, 1.3f}, {5000, 1.3f}};
    for (auto [score, factor] : cases) EXPECT_FLOAT_EQ(speed_factor(score), factor) << score;
}

TEST(TunnelRules, NewSegmentsNarrowAsTheScoreGrows) {
    struct Case {
        int score, min, max;
    };
    const Case cases[] = {{0, 6, 9},   {99, 6, 9},  {100, 4, 9}, {199, 4, 9},
                          {200, 3, 8}, {299, 3, 8}, {300, 2, 6}};
    for (const Case& c : cases) {
        const WidthRange r = width_range(c.score);
        EXPECT_EQ(r.min, c.min) << c.score;
        EXPECT_EQ(r.max, c.max) << c.score;
    }
}

TEST(TunnelRules, TheBallHitsAWallItTouchesWithinTheBandBehindIt) {
    // A wall climbing right from (0, 0) to (100, 100): across it, the rock lies above-left.
    const engine::Vec2 w2{0, 0}, w1{100, 100};
    const float r = 10;
    const float c = diagonal;
    struct Case {
        float along, across;  // of the ball's centre, in the wall's turned frame
        bool hit;
    };
    const Case cases[] = {
        {70, -9.95f, true},            // its square just reaches the line
        {70, -10.05f, false},          // just clear on the corridor side
        {70, 50, true},                // inside the band
        {70, 109.95f, true},           // the band's far edge reached
        {70, 110.05f, false},          // past the band
        {-9.95f, 0, true},             // at the wall's low end
        {-10.05f, 0, false},           // below it
        {100 / c + 9.95f, 0, true},    // at the high end
        {100 / c + 10.05f, 0, false},  // past it
    };
    for (const Case& k : cases) {
        // Back from (along, across) to x and y: along = (x + y) c, across = (y - x) c.
        const engine::Vec2 ball{(k.along - k.across) * c, (k.along + k.across) * c};
        EXPECT_EQ(wall_hit(w1, w2, ball, r), k.hit) << k.along << " " << k.across;
    }
    // A wall climbing left is tested the same way, mirrored: its rock lies above-right.
    auto beside_left_wall = [c](float across) { return engine::Vec2{-50 + across * c, 50 + across * c}; };
    const engine::Vec2 l1{-100, 100}, l2{0, 0};
    EXPECT_TRUE(wall_hit(l1, l2, beside_left_wall(-9.95f), r));
    EXPECT_FALSE(wall_hit(l1, l2, beside_left_wall(-10.05f), r));
    EXPECT_TRUE(wall_hit(l1, l2, beside_left_wall(109.95f), r));
    EXPECT_FALSE(wall_hit(l1, l2, beside_left_wall(110.05f), r));
}

TEST(TunnelRules, CoinsAverageAndUnlockList) {
    EXPECT_EQ(raw_coins(3, 100), 63);
    EXPECT_EQ(raw_coins(0, 2), 0);
    EXPECT_EQ(updated_average(0, 1, 40), 40);
    EXPECT_EQ(updated_average(10, 2, 15), 12);

    EXPECT_EQ(unlock_list({false, true, false}), "0;2");
    EXPECT_EQ(unlock_list({false}), "0");
    using Indexes = std::vector<int>;
    EXPECT_EQ(unlocked_indexes("0;7", 3), Indexes{0});
    EXPECT_EQ(unlocked_indexes("0;2", 3), (Indexes{0, 2}));
    EXPECT_EQ(unlocked_indexes("1;x;-1;;2", 3), (Indexes{1, 2}));
    EXPECT_EQ(unlocked_indexes("99999999999999999999", 3), Indexes{});
}

TEST(TunnelRules, TexturePointsRunAlongTheSegments) {
    const engine::Vec2 p = texture_point({0, 0}, {100, 0}, 100);
    EXPECT_NEAR(p.x, diagonal, 1e-6f);
    EXPECT_NEAR(p.y, diagonal, 1e-6f);
    const engine::Vec2 q = texture_point({-100, 0}, {100, 100}, 100);
    EXPECT_NEAR(q.x, -diagonal, 1e-6f);
    EXPECT_NEAR(q.y, diagonal, 1e-6f);
    EXPECT_EQ(round_half_even(2.5f), 2);
    EXPECT_EQ(round_half_even(3.5f), 4);
}
