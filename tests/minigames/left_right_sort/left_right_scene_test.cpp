// The left/right sort played in its own scene: the sort buttons and arrow keys, the queue of named pets,
// the clock and queued draws.
#include <gtest/gtest.h>

#include "core/SceneIndex.h"
#include "core/logo.h"
#include "engine/ui/Image.h"
#include "minigames/left_right_sort/LeftRightSortScene.h"
#include "minigames/left_right_sort/left_right.h"
#include "tests/minigames/support/MiniGameTest.h"

namespace {

// Opens the sorting game with its chance fixed by queued draws, so a test knows which pet stands
// in which slot. Tests answer through the buttons, the arrow keys or the component, and read the
// result from the score text, the bar's fill and the pets' parents.
class SortScene : public MiniGameTest {
  protected:
    // The kinds dealt in order (dogs on the left, cats on the right) and the queue's seven sides, front
    // first: 0 left, 1 right.
    void play(std::initializer_list<int> queue, int best = 0) {
        // Draws leave the queue in the order they went in, so the six kinds have to go in before
        // the seven sides. With kinds 0 to 5, a side of 0 brings kind 0 and a side of 1 brings
        // kind 3.
        open_game(scene_index::left_right_sort, "left_right", build_left_right_sort_scene,
                  [this, queue, best] {
                      logo::game_left_right = best;
                      logo::coin = 100;
                      for (int kind = 0; kind < 6; ++kind) engine.random().queue_next(kind);
                      for (int side : queue) engine.random().queue_next(side);
                  });
    }
    left_right& game() { return *engine.find_any("left_right")->get_component<left_right>(); }
    float bar() { return engine.find_any("time_fill")->get_component<engine::Image>()->fill_amount; }
    // The pet that came to a queue slot last (the front slot also holds the pet leaving it).
    engine::GameObject* in_slot(int slot) {
        // A slot can be empty for a while, as the back slot is during a leave; the answer is then
        // null.
        auto children = engine.find_any("pet_prant_" + std::to_string(slot))->children();
        return children.empty() ? nullptr : children.back();
    }
};

TEST_F(SortScene, ARightAnswerScoresAndMovesTheQueueForwardAWrongOneShakesAndCostsTime) {
    play({0, 1, 0, 1, 0, 1, 0});
    EXPECT_EQ(game().direction(), (std::array<int, 6>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(in_slot(0)->tag(), "left");
    engine::GameObject* second = in_slot(1);
    const float second_scale = second->local_scale().x;

    tap("left");
    EXPECT_EQ(text("score_txt"), "5");
    EXPECT_EQ(in_slot(0), second) << "the queue moved one place forward";
    // The front place shows its pet 0.2 larger than the place behind it.
    EXPECT_FLOAT_EQ(second->local_scale().x, second_scale + 0.2f);
    EXPECT_EQ(second->tag(), "right");

    seconds(0.3);
    // The front pet now belongs right, so the next tap on left is the wrong answer. The bar is
    // read just before it, since it drains meanwhile.
    const float before = bar();
    tap("left");
    EXPECT_EQ(text("score_txt"), "5");
    EXPECT_NEAR(bar(), before - 0.1f, 0.011f) << "a tenth, and at most one step of the bar";
    seconds(0.2);
    EXPECT_EQ(engine.find_any("win")->local_position(), (engine::Vec3{0, 0, 0})) << "the shake settles";

    // The wrong answer left the same pet in front, so right is still its side and the score goes
    // from 5 to 10.
    key("Right");
    EXPECT_EQ(text("score_txt"), "10") << "the arrow keys sort too";
}

TEST_F(SortScene, TheArrowKeysWaitWhileThePauseOrTheHelpHoldsTheTime) {
    play({0, 1, 0, 1, 0, 1, 0});
    // One reading serves both rounds, so the bar may not take a step between closing the pause and
    // opening the help either.
    const float full = bar();
    for (const auto& [open, close] : {std::pair{"pause", "play"}, std::pair{"help", "ok"}}) {
        tap(open);
        // Alternating sides would give a right answer for whichever pet is in front if a key got
        // through.
        for (int k = 0; k < 10; ++k) key(k % 2 ? "Right" : "Left");
        EXPECT_EQ(text("score_txt"), "0") << open;
        EXPECT_FLOAT_EQ(bar(), full) << open;
        tap(close);
    }
    key("Left");
    EXPECT_EQ(text("score_txt"), "5");
}

TEST_F(SortScene, AnAnswerDuringALeaveBringsThatPetBackSoEverySlotHoldsOnePet) {
    play({0, 0, 0, 0, 0, 0, 0});
    tap("left");
    tap("left");
    EXPECT_EQ(game().score(), 10);
    for (int slot = 0; slot < 7; ++slot) {
        // The seven pets are still all there: 2 in front, 1 in each of the five middle slots and 0
        // at the back.
        EXPECT_EQ(engine.find_any("pet_prant_" + std::to_string(slot))->child_count(), slot == 0   ? 2u
                                                                                       : slot == 6 ? 0u
                                                                                                   : 1u)
            << slot << ": the first pet is back, the second is leaving and the back waits for it";
    }
    seconds(0.5);
    for (int slot = 0; slot < 7; ++slot) {
        EXPECT_EQ(engine.find_any("pet_prant_" + std::to_string(slot))->child_count(), 1u) << slot;
    }
}

TEST_F(SortScene, TheBarRunsOutThePayIsACoinPerSevenPointsAndAnEqualScoreIsNoNewBest) {
    // The best score starts at the 10 points this game will reach, which makes the tie.
    play({0, 0, 0, 0, 0, 0, 0}, 10);
    tap("left");
    tap("left");
    ASSERT_EQ(game().score(), 10);
    // A full bar lasts about 20 s at level 0, so 25 s outlast it.
    seconds(25);
    ASSERT_TRUE(game().over());
    EXPECT_TRUE(is_shown("game_over_panel"));
    EXPECT_EQ(text("gameOverScoreText"), "10");
    EXPECT_EQ(logo::game_left_right, 10);
    EXPECT_EQ(logo::coin, 101) << "10 points are 1 raw coin";
    // Calls the handler directly, so the check doesn't depend on what covers the button by now.
    game().left_btn();
    EXPECT_EQ(game().score(), 10) << "no sorting after the game";
}

TEST_F(SortScene, TheLegendShowsTheFirstKindOfEachSideAndOneMoreAtTwoHundred) {
    play({0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(is_shown("pet_left_0"));
    EXPECT_TRUE(is_shown("pet_right_0"));
    EXPECT_FALSE(is_shown("pet_left_1"));
    // Each answer draws one new pet. With 40 more lefts behind the first seven, left stays the
    // right answer throughout, and 40 answers of 5 points make exactly 200.
    for (int k = 0; k < 40; ++k) engine.random().queue_next(0);
    for (int k = 0; k < 40; ++k) {
        tap("left");
        seconds(0.2);
    }
    EXPECT_EQ(game().score(), 200);
    EXPECT_EQ(game().level(), 1);
    EXPECT_TRUE(is_shown("pet_left_1"));
    EXPECT_FALSE(is_shown("pet_right_1"));
}

}  // namespace
