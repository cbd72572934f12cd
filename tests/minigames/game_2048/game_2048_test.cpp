/*
 * Plays 2048 on boards laid out by hand. A test writes the tiles, queues the random draws for the
 * next new tile, sends a key or a swipe and reads the board back. That order matters, since a move
 * that changes the board draws its new tile at once. The later tests cover the two endings, swipe
 * recognition and the help window, which holds the game.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/SceneIndex.h"
#include "core/logo.h"
#include "engine/core/Random.h"
#include "minigames/game_2048/Game2048Scene.h"
#include "minigames/game_2048/GameManager_2.h"
#include "minigames/game_2048/Tile.h"
#include "tests/minigames/support/MiniGameTest.h"

namespace {

using Board = std::array<std::array<int, 4>, 4>;

class Game2048 : public MiniGameTest {
  protected:
    void SetUp() override {
        // Level 10 adds 11% to the coins that the winning test checks.
        open_game(scene_index::game_2048, "2048", build_2048_scene, [] { logo::level = 10; });
        game = engine.find("GameManager_2")->get_component<GameManager_2>();
    }

    // The board as a test lays it out, row 0 at the top.
    void lay(const Board& board) {
        for (size_t r = 0; r < 4; ++r) {
            for (size_t c = 0; c < 4; ++c) game->AllTiles[r][c]->Number(board[r][c]);
        }
        // New tiles are picked by index from the list of empty cells, so it must be rebuilt after
        // tiles are written directly; otherwise a draw could land on an occupied cell.
        game->UpdateEmptyTiles();
    }
    int at(int row, int column) const {
        return game->AllTiles[static_cast<size_t>(row)][static_cast<size_t>(column)]->Number();
    }
    std::array<int, 4> row(int r) const { return {at(r, 0), at(r, 1), at(r, 2), at(r, 3)}; }
    int tile_count() const {
        int count = 0;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) count += at(r, c) != 0;
        return count;
    }
    // The next new tile: the `index`-th empty cell, a 4 when `four`.
    static void next_tile(int index, bool four = false) {
        // The cell is drawn before the value, and the queue must keep that order. A value draw of
        // 0 makes a 4, and 5 makes a 2.
        engine::game_random().queue_next(index);
        engine::game_random().queue_next(four ? 0 : 5);
    }
    int score() { return std::stoi(text("score_text")); }

    GameManager_2* game = nullptr;
};

TEST_F(Game2048, StartsWithTwoSmallTilesAndNoScore) {
    EXPECT_EQ(tile_count(), 2);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_TRUE(at(r, c) == 0 || at(r, c) == 2 || at(r, c) == 4);
    EXPECT_EQ(text("score_text"), "0");
}

TEST_F(Game2048, SlidesAndMergesEachTileOnceAMove) {
    struct Case {
        std::array<int, 4> before;
        const char* key;
        std::array<int, 4> after;
        int points;
    };
    // A merged tile does not merge again in the same move: four 2s become two 4s and not an 8, and
    // in 4 4 8 the new 8 stops beside the old one. The points are the sum of the merged tiles, so
    // two 4s give 8.
    const Case cases[] = {
        {{2, 2, 2, 2}, "Right", {0, 0, 4, 4}, 8}, {{2, 2, 2, 2}, "Left", {4, 4, 0, 0}, 8},
        {{4, 4, 8, 0}, "Right", {0, 0, 8, 8}, 8}, {{2, 0, 0, 2}, "Left", {4, 0, 0, 0}, 4},
        {{2, 4, 0, 8}, "Right", {0, 2, 4, 8}, 0},
    };
    for (const Case& c : cases) {
        // Row 0 moves; a 2 waits at the bottom left, out of the way, and the new tile lands last.
        lay({{{c.before}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
        const int points = score();
        // Counted before the move. A move can only free cells, so the index is still in range when
        // the tile is drawn.
        next_tile(static_cast<int>(game->EmptyTiles.size()) - 1);
        key(c.key);
        EXPECT_EQ(row(0), c.after) << c.key;
        EXPECT_EQ(score(), points + c.points) << c.key;
    }
}

TEST_F(Game2048, MovesUpAndDownAlongTheColumns) {
    // Down leaves 4 over 4 at the bottom: the pair of 2s merges, but its result does not join the
    // waiting 4. The new 2 takes the top left cell, so Up merges the two 4s into an 8 below it.
    lay({{{2, 0, 0, 0}, {2, 0, 0, 0}, {4, 0, 0, 0}, {0, 0, 0, 0}}});
    next_tile(0);
    key("Down");
    EXPECT_EQ(at(3, 0), 4);
    EXPECT_EQ(at(2, 0), 4);
    next_tile(0);
    key("Up");
    EXPECT_EQ(at(0, 0), 2);
    EXPECT_EQ(at(1, 0), 8);
}

TEST_F(Game2048, AMoveThatChangesNothingAddsNoTile) {
    lay({{{2, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
    // No draw is queued, as none is expected.
    key("Left");
    EXPECT_EQ(tile_count(), 2);
}

TEST_F(Game2048, RightWinsOverUpInOneFrame) {
    lay({{{2, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
    next_tile(0);
    // The tile lies in the top row, where Up alone would change nothing. Finding it at the right
    // edge shows that Right was the key taken.
    engine.input().push({engine::InputEvent::Type::key_down, {}, "Up"});
    engine.input().push({engine::InputEvent::Type::key_down, {}, "Right"});
    frames(1);
    EXPECT_EQ(at(0, 3), 2);
}

TEST_F(Game2048, MakingTwoThousandFortyEightWinsAndPays) {
    logo::game_2048 = 100;
    // The merge makes 2048 points, and the game ends as won at that moment, before any question of
    // whether moves are left.
    lay({{{1024, 1024, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}});
    next_tile(0);
    key("Left");
    EXPECT_EQ(at(0, 0), 2048);
    EXPECT_EQ(game->state, GameState::GameOver);
    EXPECT_TRUE(is_shown("game_over_panel"));
    EXPECT_EQ(text("headline"), "You win!");
    EXPECT_EQ(text("gameOverScoreText"), "2048");
    // 2048 points: 102 raw coins, 113 with the bonus of level 10.
    EXPECT_EQ(text("gameOverCoinText"), "113");
    EXPECT_EQ(logo::game_2048, 2048);
    // The board is full and locked now, but the game took its one ending.
    key("Right");
    EXPECT_EQ(text("headline"), "You win!");
}

TEST_F(Game2048, AFullBoardWithoutEqualNeighboursLoses) {
    logo::game_2048 = 40;
    // The two 8s in the last column could still merge upwards. Left pulls the lower one away, and
    // the 4 drawn into the only free cell has no equal neighbour. Nothing merges on the way, so
    // the score and the best stay as they were.
    lay({{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 8}, {4, 2, 0, 8}}});
    const int points = score();
    next_tile(0, true);  // the 4 that locks the board
    key("Left");
    EXPECT_EQ(at(3, 2), 8);
    EXPECT_EQ(at(3, 3), 4);
    EXPECT_TRUE(is_shown("game_over_panel"));
    EXPECT_EQ(text("headline"), "Game over");
    EXPECT_EQ(score(), points);
    EXPECT_EQ(logo::game_2048, 40);
    // No more moves count.
    key("Up");
    EXPECT_EQ(at(3, 3), 4);
}

TEST_F(Game2048, AFullBoardWithOneEqualPairStillMoves) {
    // The two boards differ only in the last cell: a 4 there has an equal neighbour, a 2 has none.
    // A full board is therefore not lost by itself.
    lay({{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 4}}});
    EXPECT_TRUE(game->CanMove());
    lay({{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}});
    EXPECT_FALSE(game->CanMove());
}

TEST_F(Game2048, SwipesMoveTheBoardTheWayTheFingerWent) {
    lay({{{0, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
    next_tile(0);
    // The longer axis decides, and y grows upwards. The tile goes from row 1, column 1 to the
    // right edge, then to the bottom, and the diagonal swipe sends it up the last column to the
    // top.
    swipe({0, 0}, {200, 30});
    EXPECT_EQ(at(1, 3), 2);
    next_tile(0);
    swipe({0, 0}, {30, -200});
    EXPECT_EQ(at(3, 3), 2);
    // Diagonal counts as up and down.
    next_tile(0);
    swipe({0, 0}, {-100, 100});
    EXPECT_EQ(at(0, 3), 2);
}

TEST_F(Game2048, ShortOrSlowSwipesDoNothing) {
    lay({{{0, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
    swipe({0, 0}, {50, 0});
    EXPECT_EQ(at(1, 1), 2);
    // The distance would be ample here; the 96 frames it takes make it too slow.
    swipe({0, 0}, {300, 0}, 96);  // 1.6 s
    EXPECT_EQ(at(1, 1), 2);
}

TEST_F(Game2048, HelpStopsTheTime) {
    tap("help");
    EXPECT_TRUE(is_shown("help_win"));
    // A time scale of 0 stops the game's clock, and closing the window must set it back to 1.
    EXPECT_FLOAT_EQ(engine.clock().time_scale(), 0);
    tap("ok");
    EXPECT_FALSE(is_shown("help_win"));
    EXPECT_FLOAT_EQ(engine.clock().time_scale(), 1);
}

TEST_F(Game2048, TheHelpWindowHoldsTheBoardAndTheEndingAfterItLeadsToANewGame) {
    const Board one_move_left{{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 8}, {4, 2, 0, 8}}};
    lay(one_move_left);
    // This tile stays queued while the help is open, since no move is made. The same Left then
    // uses it after the window closes and ends the game.
    next_tile(0, true);  // the 4 that locks the board
    tap("help");
    key("Left");
    swipe({0, 0}, {-300, 0});
    EXPECT_EQ(at(3, 2), 0) << "neither the keys nor a swipe move the board under the help";
    EXPECT_FALSE(is_shown("game_over_panel"));
    tap("ok");
    key("Left");
    ASSERT_TRUE(is_shown("game_over_panel"));
    EXPECT_FALSE(is_shown("help_win"));
    EXPECT_FLOAT_EQ(engine.clock().time_scale(), 1);
    tap("new_game");
    seconds(1);
    EXPECT_EQ(scene(), "2048");
    EXPECT_FALSE(is_shown("game_over_panel"));
    // The new game rebuilt the scene, so the pointer from SetUp refers to a component of the old
    // one and must be fetched again.
    game = engine.find("GameManager_2")->get_component<GameManager_2>();
    EXPECT_EQ(tile_count(), 2);
}

}  // namespace
