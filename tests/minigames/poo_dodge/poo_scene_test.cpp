// The poo dodge played in its own scene: the dog dragged by a finger, the pooled items by name, the
// clock and queued draws.
#include <gtest/gtest.h>

#include "core/SceneIndex.h"
#include "core/logo.h"
#include "minigames/poo_dodge/PooDodgeScene.h"
#include "minigames/poo_dodge/poo_game.h"
#include "tests/minigames/support/MiniGameTest.h"

namespace {

// A drop as its draws queue it: the poo's place, the coin draws, and the next interval.
struct Drop {
    int x;
    std::vector<int> coin_draws;  // {50, 50}: no coin; {0, coin_x}: a coin of its own at coin_x
    int interval = 20;
};

class PooScene : public MiniGameTest {
  protected:
    void play(const std::vector<Drop>& drops, int best = 0) {
        open_game(scene_index::poo_dodge, "poo_game", build_poo_dodge_scene, [this, drops, best] {
            logo::game_poo = best;
            logo::coin = 100;
            for (const Drop& d : drops) {
                engine.random().queue_next(d.x);
                for (int draw : d.coin_draws) engine.random().queue_next(draw);
                engine.random().queue_next(d.interval);
            }
        });
    }
    float local_x(std::string_view name) { return engine.find_any(name)->local_position().x; }
};

// Poo far to the left of the dog, none of them on it.
std::vector<Drop> beside_the_dog(int count, std::vector<int> coin_draws = {50, 50}) {
    return std::vector<Drop>(static_cast<size_t>(count), Drop{-600, coin_draws});
}

TEST_F(PooScene, ThePoolsAreNamedByPlaceAndTheFirstDropFallsAtOnce) {
    play(beside_the_dog(1));
    for (int k = 0; k < 40; ++k) EXPECT_NE(engine.find_any("poo_" + std::to_string(k)), nullptr) << k;
    for (int k = 0; k < 20; ++k) EXPECT_NE(engine.find_any("coin_" + std::to_string(k)), nullptr) << k;
    EXPECT_EQ(engine.find_any("poo_40"), nullptr);
    ASSERT_TRUE(is_shown("poo_0"));
    EXPECT_EQ(local_x("poo_0"), -600);
    EXPECT_FALSE(is_shown("poo_1")) << "the next drop waits 20 to 24 hundredths";
    EXPECT_FALSE(is_shown("coin_0"));
}

TEST_F(PooScene, PooOnTheFloorScoresAndACaughtCoinIsWorthTen) {
    // Twenty drops keep the score below 20, the band the queued intervals are in.
    std::vector<Drop> drops = beside_the_dog(20);
    drops[0].coin_draws = {0, 0};  // a coin of its own, falling onto the dog
    play(drops);
    seconds(6);
    EXPECT_EQ(poo_game::coin_temp, 10);
    EXPECT_GE(poo_game::score, 5);
    EXPECT_FALSE(poo_game::over);
    EXPECT_EQ(text("score_txt"), std::to_string(poo_game::score));
}

TEST_F(PooScene, ThePooOnTheDogEndsTheGameAndPaysTheResult) {
    play({{0, {50, 50}}}, 1000);
    seconds(15);
    ASSERT_TRUE(poo_game::over);
    ASSERT_TRUE(is_shown("game_over_panel"));
    const int score = std::stoi(text("gameOverScoreText"));
    EXPECT_LE(score, poo_game::score) << "poo that land after the game still count, unshown";
    EXPECT_EQ(logo::game_poo, 1000) << "not above the best";
    EXPECT_EQ(text("gameOverCoinText"), std::to_string(logo::coin - 100));
}

TEST_F(PooScene, TheDogFollowsTheFingerWithinItsRun) {
    play(beside_the_dog(1));
    engine::GameObject& dog = *engine.find_any("dog");
    const engine::Vec2 at = dog.world_center();
    swipe(at, {at.x + 240, at.y});
    EXPECT_NEAR(local_x("dog"), 320, 1);
    swipe(dog.world_center(), {2000, at.y});
    EXPECT_EQ(local_x("dog"), 650);
    swipe(dog.world_center(), {-2000, at.y});
    EXPECT_EQ(local_x("dog"), -650);
}

}  // namespace
