/*
 * Plays the 7 by 7 matching game in its built scene and checks what is cleared, scored, paid and
 * shown. The main fixture opens the scene and waits out its start; a typical case then writes a
 * board from text into the live blocks, drags once and runs frames until the board rests. Cleared
 * cells are collected from the block states frame by frame, because they are refilled soon after.
 * Colours and other chances come from the shared engine::game_random(), so a case that needs a
 * certain outcome queues its draws before the drag. Scores are read as differences, since one
 * board serves several cases in a row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/SceneIndex.h"
#include "core/logo.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "minigames/match3/Block.h"
#include "minigames/match3/EffectPool.h"
#include "minigames/match3/MatchContainer.h"
#include "minigames/match3/MatchThreeScene.h"
#include "minigames/match3/SoundController.h"
#include "minigames/match3/StarGenerator.h"
#include "tests/minigames/support/MiniGameTest.h"

namespace {

using match3::Block;
using match3::BlockType;
using match3::ItemType;
using match3::MatchContainer;
using Cells = std::set<std::string>;

// A drag from the middle of a cell towards a neighbour: (d_row, d_column) of -1, 0 or 1 each.
struct Drag {
    // A d_row of 1 points down the board.
    int row, column, d_row, d_column;
};

// A board as a test lays it out, row 0 at the top: a colour letter (R G B Y) per cell, followed by an
// item mark where it carries one: - a row sweep, | a column sweep, # a box, * the ultimate item.
using Layout = std::vector<std::string>;

// The board pointer belongs to the open scene. Helpers read cells through it, so a test that
// starts a new game has to look it up again before using them.
class MatchThree : public MiniGameTest {
  protected:
    void SetUp() override {
        open_game(scene_index::match_three, "3matching", build_match_three_scene, [] { logo::level = 10; });
        board = engine.find("board")->get_component<MatchContainer>();
        // The start: the fill, the blocks' growth into view and the cover's fade.
        seconds(1.2);
    }

    Block& cell(int row, int column) const { return board->at(row, column); }
    // Also the name of the block's object in the scene, as the board size test finds it.
    static std::string name(int row, int column) {
        return std::to_string(row) + " " + std::to_string(column);
    }

    // Rewrites the blocks where they stand: no block is made, moved or replaced, so the board
    // should be at rest first. The layout needs seven lines; a line with fewer than seven words
    // leaves its last cells as they were.
    void lay(const Layout& layout) {
        for (int r = 0; r < 7; ++r) {
            std::istringstream words(layout[static_cast<size_t>(r)]);
            std::string word;
            for (int c = 0; c < 7 && words >> word; ++c) {
                Block& b = cell(r, c);
                // The letter's place in RGBY is the type's number, so "G|" is type 1 with a column
                // sweep. Another letter would give no valid type.
                b.SetType(static_cast<BlockType>(std::string("RGBY").find(word[0])));
                const char mark = word.size() > 1 ? word[1] : ' ';
                b.SetItem(mark == '-'   ? ItemType::Horizontal
                          : mark == '|' ? ItemType::Vertical
                          : mark == '#' ? ItemType::Box
                          : mark == '*' ? ItemType::Ultimate
                                        : ItemType::None);
                // Clears whatever state an earlier case left, so the block can be dragged at once.
                b.SetState(Block::State::Idle);
            }
        }
    }

    // The next blocks to fall get these colours (a refill draws columns from the right, each from the top).
    static void refill_with(const std::string& letters) {
        // Queue as many letters as blocks will fall. A letter left over would decide whatever is
        // drawn next from the same generator.
        for (char letter : letters)
            engine::game_random().queue_next(static_cast<int>(std::string("RGBY").find(letter)));
    }

    // A drag from the middle of a cell towards a neighbour: (d_row, d_column) of -1, 0 or 1 each.
    void drag(int row, int column, int d_row, int d_column) {
        // Rows count downwards while screen y grows upwards, hence the minus for d_row.
        const engine::Vec2 from = cell(row, column).game_object().world_center();
        swipe(from,
              {from.x + 126.0f * static_cast<float>(d_column), from.y - 126.0f * static_cast<float>(d_row)});
    }

    // Until every block rests and the board plays on (falls, cascades and reshuffles done).
    void settle() {
        // The state is looked at before a frame is run, so a resting board costs no time. 2000
        // frames, about 33 s at 60 a second, bound the wait for a board that keeps moving.
        for (int frame = 0; frame < 2000; ++frame) {
            if (board->CheckDragAble() && board->isMatchDone && board->mState == MatchContainer::State::On)
                return;
            frames(1);
        }
        // Ends this helper but not the test that called it, which goes on with its next line.
        FAIL() << "the board never settled";
    }

    // Goes by the grid, so a block that changed places is reported under the cell it holds now.
    Cells in_state(Block::State state) const {
        Cells found;
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 7; ++c)
                if (cell(r, c).state() == state) found.insert(name(r, c));
        return found;
    }

    // The cells that go into a destroy after a drag: every cell seen in Action or Empty from the drag on,
    // until the first block falls (before any fall no cascade can begin).
    Cells cleared_by(const Drag& drag) {
        // Makes the drag by hand instead of through drag(), because the wait after the release is
        // counted from the first move. With another number of moves than eight, that wait would
        // have to change as well.
        const engine::Vec2 from = cell(drag.row, drag.column).game_object().world_center();
        const engine::Vec2 to{from.x + 126.0f * static_cast<float>(drag.d_column),
                              from.y - 126.0f * static_cast<float>(drag.d_row)};
        Cells seen;
        auto note = [&] {
            // Both states count, so a cell is caught whether it is seen being destroyed or already
            // gone.
            for (auto state : {Block::State::Action, Block::State::Empty}) {
                Cells now = in_state(state);
                seen.insert(now.begin(), now.end());
            }
        };
        engine.input().press(from);
        engine.step();
        for (int i = 1; i <= 8; ++i) {
            engine.input().move({from.x + (to.x - from.x) * i / 8.0f, from.y + (to.y - from.y) * i / 8.0f});
            engine.step();
        }
        engine.input().release(to);
        engine.step();
        // The swap itself takes two cells into Action for 0.2 s from the drag's first move (twelve
        // frames, four after the release): look from its end.
        frames(4);
        // Stops at the first block in Move, without noting that frame. Looking on would mix in
        // cells of a cascade that the refill may start. The limit of 400 frames keeps a board
        // where nothing falls from hanging the test.
        for (int frame = 0; frame < 400 && in_state(Block::State::Move).empty(); ++frame) {
            note();
            frames(1);
        }
        return seen;
    }

    static Cells row_cells(int row) {
        Cells cells;
        for (int c = 0; c < 7; ++c) cells.insert(name(row, c));
        return cells;
    }
    static Cells column_cells(int column) {
        Cells cells;
        for (int r = 0; r < 7; ++r) cells.insert(name(r, column));
        return cells;
    }
    // The size is odd, with the given cell in the middle, and what lies off the board is left out.
    // square(3, 4, 5) is rows 1 to 5 and columns 2 to 6; square(3, 3, 7) is the whole board.
    static Cells square(int row, int column, int size) {
        Cells cells;
        for (int r = row - size / 2; r < row - size / 2 + size; ++r)
            for (int c = column - size / 2; c < column - size / 2 + size; ++c)
                if (r >= 0 && r < 7 && c >= 0 && c < 7) cells.insert(name(r, c));
        return cells;
    }
    // A cell in several parts counts once, as crossing lines need.
    static Cells joined(std::initializer_list<Cells> parts) {
        Cells all;
        for (const Cells& part : parts) all.insert(part.begin(), part.end());
        return all;
    }
    // Looks at the letter alone, so a cell with an item mark counts for its colour too.
    static Cells of_colour(const Layout& layout, char letter) {
        Cells cells;
        for (int r = 0; r < 7; ++r) {
            std::istringstream words(layout[static_cast<size_t>(r)]);
            std::string word;
            for (int c = 0; c < 7 && words >> word; ++c)
                if (word[0] == letter) cells.insert(name(r, c));
        }
        return cells;
    }

    // Asks the board's own matcher about each cell, so it finds a run wherever it lies.
    bool has_run() const {
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 7; ++c)
                if (board->GetMatchType(r, c) != match3::MatchType::None) return true;
        return false;
    }

    MatchContainer* board = nullptr;
};

// A quiet board: colour (row + column) mod 3 of yellow, green and blue, so no run and no move; red
// cells laid over it are all a case's own.
Layout quiet(std::initializer_list<std::pair<int, int>> red = {}) {
    // Row 0 reads Y G B Y G B Y and row 1 G B Y G B Y G, so side by side or one above the other
    // two cells differ. Red is not in the pattern, so laid red cells can only run with one
    // another.
    Layout rows;
    for (int r = 0; r < 7; ++r) {
        std::string row;
        for (int c = 0; c < 7; ++c) {
            bool is_red = false;
            for (auto [rr, cc] : red) is_red = is_red || (rr == r && cc == c);
            row += std::string(c == 0 ? "" : " ") + (is_red ? 'R' : "YGB"[(r + c) % 3]);
        }
        rows.push_back(row);
    }
    return rows;
}

// Lays one almost finished red run per case and completes it with a drag. What a run pays and
// leaves is read at the first fall, before new blocks can add points of their own.
TEST_F(MatchThree, ARunClearsExactlyItsCellsScoresByTheComboAndLeavesTheItemOfItsRank) {
    struct Case {
        const char* what;
        Layout layout;
        Drag drag;
        // A cleared cell pays 100, and 10 more for each combo before it: three cells give 300 at
        // 0, 3 * 110 = 330 at 1 and 3 * 140 = 420 at 4.
        int combo_before;
        Cells cleared;
        int points;
        ItemType item;  // what the dragged block turns into once the run is gone
    };
    const Cells top_three{"0 0", "0 1", "0 2"};
    // The red at 0 3 goes left into the gap at 0 2 and completes 0 0 to 0 2.
    const Layout three = quiet({{0, 0}, {0, 1}, {0, 3}});
    // Here the missing red waits below the gap, at 1 2, and goes up. A run along the row leaves a
    // column sweep, and a run down the column leaves a row sweep.
    const Layout four_in_row = quiet({{0, 0}, {0, 1}, {0, 3}, {1, 2}});
    const Layout four_in_column = quiet({{0, 0}, {1, 0}, {3, 0}, {2, 1}});
    // Moving 3 0 up to 2 0 completes two runs at once, column 0 from row 0 to 2 and row 2 from
    // column 0 to 2. They share 2 0, so five cells go and not six.
    const Layout ell = quiet({{0, 0}, {1, 0}, {2, 1}, {2, 2}, {3, 0}});
    const Layout five = quiet({{0, 0}, {0, 1}, {0, 3}, {0, 4}, {1, 2}});
    const Case cases[] = {
        {"row of three", three, {0, 3, 0, -1}, 0, top_three, 300, ItemType::None},
        {"in a second combo", three, {0, 3, 0, -1}, 1, top_three, 330, ItemType::None},
        {"in a fifth combo", three, {0, 3, 0, -1}, 4, top_three, 420, ItemType::None},
        {"row of four: a column sweep",
         four_in_row,
         {1, 2, -1, 0},
         0,
         {"0 0", "0 1", "0 2", "0 3"},
         400,
         ItemType::Vertical},
        {"column of four: a row sweep",
         four_in_column,
         {2, 1, 0, -1},
         0,
         {"0 0", "1 0", "2 0", "3 0"},
         400,
         ItemType::Horizontal},
        {"an L: a box at its corner",
         ell,
         {3, 0, -1, 0},
         0,
         {"0 0", "1 0", "2 0", "2 1", "2 2"},
         500,
         ItemType::Box},
        {"five in a row: the ultimate item",
         five,
         {1, 2, -1, 0},
         0,
         {"0 0", "0 1", "0 2", "0 3", "0 4"},
         500,
         ItemType::Ultimate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lay(c.layout);
        // Set after the board is laid and just before the drag, so the run is scored as if that
        // many combos had gone before.
        board->scoring.combo = c.combo_before;
        const int before = board->scoring.curScore;
        // Taken before the drag on purpose: the block itself changes cells in the swap, and the
        // reference goes with it. Asking for the cell again afterwards would give the other block.
        const Block& dragged = cell(c.drag.row, c.drag.column);
        EXPECT_EQ(cleared_by(c.drag), c.cleared);
        EXPECT_EQ(board->scoring.curScore - before, c.points);
        EXPECT_EQ(board->scoring.combo, c.combo_before + 1);
        EXPECT_EQ(dragged.item(), c.item);
        // Settled, the combo lapses after its window.
        settle();
        // Outlasts the combo's window. Without the wait, the combo of this case would still stand.
        seconds(1.4);
        EXPECT_EQ(board->scoring.combo, 0);
    }
}

// The layout with two cells' contents exchanged, as a swap leaves it.
Layout swapped(Layout layout, int r1, int c1, int r2, int c2) {
    // Reads the line from its start, so word c takes c + 1 reads.
    auto word = [&layout](int r, int c) -> std::string {
        std::istringstream words(layout[static_cast<size_t>(r)]);
        std::string w;
        for (int k = 0; k <= c; ++k) words >> w;
        return w;
    };
    std::vector<std::vector<std::string>> cells(7);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c) cells[static_cast<size_t>(r)].push_back(word(r, c));
    // Item marks are part of the words and move with their letters.
    std::swap(cells[static_cast<size_t>(r1)][static_cast<size_t>(c1)],
              cells[static_cast<size_t>(r2)][static_cast<size_t>(c2)]);
    for (int r = 0; r < 7; ++r) {
        std::string row;
        for (int c = 0; c < 7; ++c)
            row += (c ? " " : "") + cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
        layout[static_cast<size_t>(r)] = row;
    }
    return layout;
}

// The layout with one cell's word replaced.
Layout with(Layout layout, int row, int column, const std::string& content) {
    std::istringstream words(layout[static_cast<size_t>(row)]);
    std::string changed;
    int c = 0;
    // The other words are kept and joined again with single spaces, the form lay() reads. The new
    // content is a whole word, so it sets both colour and item.
    for (std::string w; words >> w; ++c) changed += (c ? " " : "") + (c == column ? content : w);
    layout[static_cast<size_t>(row)] = changed;
    return layout;
}

// Covers an item set off by a run and two items dragged onto each other. The expected cells are
// written as whole lines, squares or colours, so a cell too many fails as surely as one too few.
TEST_F(MatchThree, EachItemAndEachCombinationClearsItsCells) {
    struct Case {
        const char* what;
        Layout layout;
        Drag drag;
        std::function<Cells(MatchThree&)> cleared;
        int points;               // -1: not checked
        bool rows_drawn = false;  // every line the ultimate plants is drawn a row sweep
    };
    // Dragging 3 3 to the left completes 3 0 to 3 2, with the item waiting at 3 1.
    const Layout run = quiet({{3, 0}, {3, 1}, {3, 3}});
    // Dragging 2 2 to the right completes column 3 from row 0 to 2, with the box in its middle at
    // 1 3.
    const Layout column_run = quiet({{0, 3}, {1, 3}, {2, 2}});
    // The sums count every cleared cell once: 100 + 6 * 110 is the seven cells of a row, and 100 +
    // 8 * 120 the nine of a square. Two items swapped onto each other are not paid for themselves:
    // two boxes clear 25 cells and pay for 23, two ultimates clear 49 and pay for 47.
    const Case cases[] = {
        {"a row sweep in a run takes its row",
         with(run, 3, 1, "R-"),
         {3, 3, 0, -1},
         [](MatchThree&) { return row_cells(3); },
         100 + 6 * 110},
        {"a column sweep in a run takes its column",
         with(run, 3, 1, "R|"),
         {3, 3, 0, -1},
         [](MatchThree&) {
             // The run's other two cells lie outside the swept column: 7 + 2 = 9 cells, as many as
             // the points count.
             return joined({column_cells(1), {"3 0", "3 2"}});
         },
         100 + 7 * 110 + 100},
        {"a box in a run takes the square around it",
         with(column_run, 1, 3, "R#"),
         {2, 2, 0, 1},
         [](MatchThree&) { return square(1, 3, 3); },
         100 + 8 * 120},
        {"two line items: the cross through the dragged one's new cell",
         with(with(quiet(), 3, 3, "Y-"), 3, 4, "G|"),
         {3, 3, 0, 1},
         [](MatchThree&) {
             // The lines meet at 3 4, where the dragged item arrives: 7 + 7 - 1 = 13 cells, of
             // which the two items themselves pay nothing.
             return joined({row_cells(3), column_cells(4)});
         },
         11 * 100},
        {"a box and a line: three rows, then three columns",
         with(with(quiet(), 3, 3, "Y#"), 3, 4, "G-"),
         {3, 3, 0, 1},
         [](MatchThree&) {
             // Both bands are centred on 3 4. The rows take 21 cells and the columns add 12
             // outside them, 33 in all.
             return joined({row_cells(2), row_cells(3), row_cells(4), column_cells(3), column_cells(4),
                            column_cells(5)});
         },
         -1},
        {"two boxes: the five by five square",
         with(with(quiet(), 3, 3, "Y#"), 3, 4, "G#"),
         {3, 3, 0, 1},
         [](MatchThree&) { return square(3, 4, 5); },
         23 * 100},
        {"the ultimate and a plain block: every block of that colour",
         with(quiet(), 3, 3, "R*"),
         {3, 3, 0, 1},
         [](MatchThree&) {
             // Colours are taken as they lie after the swap, when the green block stands at 3 3
             // and the ultimate at 3 4. Both swapped cells go as well.
             return joined({of_colour(swapped(with(quiet(), 3, 3, "R*"), 3, 3, 3, 4), 'G'), {"3 3", "3 4"}});
         },
         -1},
        {"the ultimate and a line: lines through every block of that colour",
         with(with(quiet(), 3, 3, "R*"), 3, 4, "G-"),
         {3, 3, 0, 1},
         [](MatchThree&) { return square(3, 3, 7); },
         -1,
         true},
        {"the ultimate and a box: boxes around every block of that colour",
         with(with(quiet(), 3, 3, "R*"), 3, 4, "G#"),
         {3, 3, 0, 1},
         [](MatchThree&) { return square(3, 3, 7); },
         -1},
        {"two ultimates: the whole board",
         with(with(quiet(), 3, 3, "R*"), 3, 4, "G*"),
         {3, 3, 0, 1},
         [](MatchThree&) { return square(3, 3, 7); },
         47 * 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Cells expected = c.cleared(*this);
        lay(c.layout);
        board->scoring.combo = 0;
        const int before = board->scoring.curScore;
        if (c.rows_drawn) {
            // Every plain green block but the swapped line; green lies in every row.
            const size_t plain = of_colour(c.layout, 'G').size() - 1;
            for (size_t k = 0; k < plain; ++k) engine::game_random().queue_next(0);
        }
        EXPECT_EQ(cleared_by(c.drag), expected);
        if (c.points >= 0) {
            EXPECT_EQ(board->scoring.curScore - before, c.points);
        }
        // The next case writes into the same blocks, so falls and cascades have to be over.
        settle();
    }
}

// Each case looks at the board twice: early in the drag, to see which pair was chosen, and after
// it, to see that blocks, places, score and combo are as before.
TEST_F(MatchThree, ASwapThatMakesNothingSwapsBackAndADragOffTheBoardSelectsNothing) {
    struct Case {
        const char* what;
        int row, column;
        engine::Vec2 way;  // screen units, y up
        Cells swapping;
    };
    const Case cases[] = {
        {"right", 0, 0, {126, 0}, {"0 0", "0 1"}},
        {"down", 2, 3, {0, -126}, {"2 3", "3 3"}},
        {"diagonal: the cell above", 3, 3, {70, 70}, {"2 3", "3 3"}},
        {"off the top edge", 0, 4, {0, 126}, {}},
        {"off the left edge", 5, 0, {-126, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lay(quiet());
        // Keeps the blocks themselves and not their colours, since two blocks of one colour could
        // change places unnoticed.
        std::vector<Block*> before;
        for (int r = 0; r < 7; ++r)
            for (int col = 0; col < 7; ++col) before.push_back(&cell(r, col));
        const int score = board->scoring.curScore;
        const int combo = board->scoring.combo;
        const engine::Vec2 from = cell(c.row, c.column).game_object().world_center();
        engine.input().press(from);
        engine.step();
        // A quarter of the way, 31.5 of 126 units, is already enough for the pair to be chosen.
        // With equal parts up and sideways, the cell above is taken.
        engine.input().move({from.x + c.way.x / 4, from.y + c.way.y / 4});
        engine.step();
        EXPECT_EQ(in_state(Block::State::Action), c.swapping);
        // Goes the rest of the way and lets go, so that the finger is up before the next case.
        swipe(from + c.way * 0.5f, from + c.way, 3);
        frames(25);
        size_t k = 0;
        for (int r = 0; r < 7; ++r) {
            for (int col = 0; col < 7; ++col, ++k) {
                EXPECT_EQ(&cell(r, col), before[k]);
                // An exact comparison: a block has to end on its place, not merely near it.
                EXPECT_EQ(cell(r, col).game_object().local_position(), board->IndexToPosition({r, col}));
            }
        }
        EXPECT_EQ(in_state(Block::State::Idle).size(), 49u);
        EXPECT_EQ(board->scoring.curScore, score);
        EXPECT_EQ(board->scoring.combo, combo);
    }
}

// First drags on a board that is held, then checks that the pair of that drag is not still waiting
// when the next one starts.
TEST_F(MatchThree, APairChosenWhileTheBoardIsHeldGoesWithItsDragSoOnlyNeighboursEverSwap) {
    // The ultimate item swapped onto green holds the board while every green block goes, one a tick.
    Layout held = quiet();
    // Row 3 of the quiet board with its yellow at 3 3 made the ultimate item.
    held[3] = "Y G B Y* G B Y";
    lay(held);
    drag(3, 3, 0, 1);
    for (int frame = 0; frame < 60 && board->mState != MatchContainer::State::Stop; ++frame) frames(1);
    ASSERT_EQ(board->mState, MatchContainer::State::Stop);
    // The pair here is in the top left corner and the next drag in the bottom right one, so a
    // leftover pair would show up as cells far from the finger.
    drag(0, 0, 0, 1);
    ASSERT_EQ(board->mState, MatchContainer::State::Stop) << "the whole drag ended while the board was held";
    settle();

    lay(quiet());
    const engine::Vec2 from = cell(6, 6).game_object().world_center();
    engine.input().press(from);
    engine.step();
    // 40 units up from the bottom right corner choose 5 6, the cell above.
    engine.input().move({from.x, from.y + 40});
    engine.step();
    EXPECT_EQ(in_state(Block::State::Action), (Cells{"5 6", "6 6"}))
        << "the next drag pairs its own neighbour";
    engine.input().release({from.x, from.y + 40});
    engine.step();
    frames(25);
    EXPECT_EQ(in_state(Block::State::Idle).size(), 49u);
}

TEST_F(MatchThree, ABoardLeftWithoutAMoveShrinksAwayAndComesBackWithNewColoursKeepingItsItems) {
    // Diagonal stripes, colour (row + column) mod 4, hold no move. One move is laid in at the top: its
    // run clears three cells of row 0, and the new blocks that fall there complete the stripes.
    Layout stripes;
    for (int r = 0; r < 7; ++r) {
        std::string row;
        for (int c = 0; c < 7; ++c) row += std::string(c ? " " : "") + "RGBY"[(r + c) % 4];
        stripes.push_back(row);
    }
    // Moving the green at 1 2 up makes G G G in row 0 and puts the yellow at 1 2, where the
    // stripes want one: (1 + 2) mod 4 = 3.
    Layout board_layout = with(with(with(with(stripes, 0, 0, "G"), 0, 1, "G"), 0, 2, "Y"), 1, 2, "G");
    // Red is the stripe's own colour at 6 6, (6 + 6) mod 4 = 0, so the box doesn't disturb the
    // pattern.
    board_layout = with(board_layout, 6, 6, "R#");
    lay(board_layout);
    Block& boxed = cell(6, 6);
    // Columns are refilled from the right, so B falls in column 2, G in 1 and R in 0. Row 0 then
    // starts R G B, as the stripes do, and no move is left.
    refill_with("BGR");
    drag(1, 2, -1, 0);
    // By now the swap, the clearing and the fall are over and the board is shrinking away, held,
    // with all its blocks in Action. Another 1.2 s bring it back into play.
    seconds(0.9);
    EXPECT_EQ(board->mState, MatchContainer::State::Stop);
    EXPECT_EQ(in_state(Block::State::Action).size(), 49u);
    seconds(1.2);
    EXPECT_EQ(board->mState, MatchContainer::State::On);
    EXPECT_FALSE(has_run());
    EXPECT_TRUE(board->checkMatchPossible());
    EXPECT_EQ(boxed.item(), ItemType::Box);
    // The reshuffle gives the blocks new colours in place: the same block with the same item is
    // still in the corner.
    EXPECT_EQ(&cell(6, 6), &boxed);
}

TEST_F(MatchThree, AFillNeverHoldsARunAndAlwaysHoldsAMove) {
    // Counts how often each colour opens a fill. 400 fills make 100 a colour on average with a
    // spread of about 9, so 35 either way is some four times that.
    int first_cell[4] = {};
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        engine::game_random().seed(seed);
        board->ResetAllBlockTypeRandom_R();
        ASSERT_FALSE(has_run()) << "seed " << seed;
        ASSERT_TRUE(board->checkMatchPossible()) << "seed " << seed;
        ++first_cell[static_cast<int>(cell(0, 0).type())];
    }
    // The first cell meets no pair: its colour is a fair draw of the four.
    for (int count : first_cell) EXPECT_NEAR(count, 100, 35);
    // With no fill left to try, the board is laid as the fixed pattern, which holds a move and no run.
    board->max_fills = 0;
    board->ResetAllBlockTypeRandom_R();
    EXPECT_FALSE(has_run());
    EXPECT_TRUE(board->checkMatchPossible());
}

// Follows one bar from start to end, with a pause in between that must not cost any of it.
TEST_F(MatchThree, TheTimeBarDrainsInStepsOfATenthOfASecondAndStandsStillWhilePaused) {
    const engine::Image& bar = *engine.find("time_fill")->get_component<engine::Image>();
    const float at_start = bar.fill_amount;
    seconds(1);
    // A second holds ten steps. The tolerance is far below one step, so nine or eleven would fail.
    EXPECT_NEAR(at_start - bar.fill_amount, 10 * MatchContainer::time_step, 1e-5f);
    tap("pause");
    const float paused = bar.fill_amount;
    seconds(5);
    EXPECT_EQ(bar.fill_amount, paused);
    tap("play");
    // 834 steps in all, the cover's fade before them: about 83.4 s from the start.
    seconds(80);
    // Some 82 s of play have gone: 1.2 in the set-up, 1 before the pause and 80 after it. The 5
    // paused seconds don't count. Another 2.5 s pass the 83.4 s at which the bar is empty.
    EXPECT_GT(bar.fill_amount, 0);
    EXPECT_FALSE(is_shown("no_touch_win"));
    seconds(2.5);
    EXPECT_EQ(bar.fill_amount, 0);
    EXPECT_TRUE(is_shown("no_touch_win"));
}

// Sets a score, lets the time run out and compares the panel with what is really credited and kept
// as the best. The cases share one best score, so their order matters: 40000 sets it, 30000 stays
// below it and 800000 beats it.
TEST_F(MatchThree, TheShownScorePaysThroughTheFrameWithTheLevelBonus) {
    struct Case {
        int score;
        int level;
        // In these cases 1000 points are 1.5 raw coins: 30000 make 45, shown unchanged at level 0,
        // while 40000 make 60 and show 67 at level 10.
        int shown_coins;
        int credited;
        bool best;
    };
    const Case cases[] = {
        {40000, 10, 67, 67, true},       // 60 raw coins
        {30000, 0, 45, 45, false},       // below the best
        {800000, 42, 1754, 1000, true},  // 1200 raw: the panel shows the bonus, the frame credits 1000
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        logo::level = c.level;
        // Coins and best carry over from case to case, so both are read anew before the game ends.
        const int money = logo::coin;
        const int best = logo::game_matching;
        board->scoring.curScore = c.score;
        // Longer than the bar's 83.4 s, so the game ends by itself.
        seconds(90);
        ASSERT_TRUE(is_shown("game_over_panel"));
        EXPECT_EQ(text("gameOverScoreText"), std::to_string(c.score));
        EXPECT_EQ(text("gameOverCoinText"), std::to_string(c.shown_coins));
        EXPECT_EQ(logo::coin - money, c.credited);
        EXPECT_EQ(logo::game_matching, c.best ? c.score : best);
        tap("new_game");
        seconds(1.5);
        // The new game comes with a new board; the old pointer must not be used for the next case.
        // The wait after it is the same as in SetUp.
        board = engine.find("board")->get_component<MatchContainer>();
        seconds(1.2);
    }
}

TEST_F(MatchThree, PointsThatArriveAsTheTimeRunsOutPayAsFarAsTheDisplayHasCounted) {
    const engine::Image& bar = *engine.find("time_fill")->get_component<engine::Image>();
    while (bar.fill_amount > 0) frames(1);
    // Arrives with the bar already empty, while the shown score still has to count up to it. The
    // pay follows the shown score.
    board->scoring.curScore += 100000;
    seconds(1);
    ASSERT_TRUE(is_shown("game_over_panel"));
    const int paid = std::stoi(text("gameOverScoreText"));
    // Above 0 the display had begun to count, and below 100000 it had not finished.
    EXPECT_GT(paid, 0);
    EXPECT_LT(paid, 100000);
}

}  // namespace

namespace {

// Goes through a pool's life: copies handed out, none left, copies coming back, a pool filled
// twice and a pool with nothing in it.
TEST_F(MatchThree, TheEffectPoolShowsAtMostItsCopiesAndEachCopySwitchesItselfOff) {
    auto& pool = *engine.find("EffectPool")->get_component<match3::EffectPool>();
    auto shown = [&pool](match3::EffectPool::Kind kind) {
        int count = 0;
        for (engine::GameObject* copy : pool.pools[kind].copies) count += copy->active_self();
        return count;
    };
    // Two bursts at once at the most; a third asked meanwhile is not shown, and a freed copy serves again.
    const auto& bursts = pool.pools[match3::EffectPool::ultimate].copies;
    ASSERT_EQ(bursts.size(), 2u);
    // Each burst holds a copy for its 1.0 s, so the third request finds both in use and goes
    // without.
    for (int n = 0; n < 3; ++n) pool.start_routine(pool.ItemUltimate_C({0, 0, -50}, 1.0));
    EXPECT_EQ(shown(match3::EffectPool::ultimate), 2);
    seconds(1.02);
    EXPECT_EQ(shown(match3::EffectPool::ultimate), 0);
    pool.start_routine(pool.ItemUltimate_C({0, 0, -50}, 1.0));
    // The first copy is taken again; the pool did not grow.
    EXPECT_TRUE(bursts[0]->active_self());

    // A box burst hides itself after its time, counted afresh from each show.
    const size_t boxes = pool.pools[match3::EffectPool::box].copies.size();
    // Filling a pool that is already full adds no copies.
    pool.fill(match3::EffectPool::box);
    EXPECT_EQ(pool.pools[match3::EffectPool::box].copies.size(), boxes);
    pool.UseItemBox({10, 20, -50});
    engine::GameObject& box = *pool.pools[match3::EffectPool::box].copies[0];
    EXPECT_EQ(box.local_position(), (engine::Vec3{10, 20, -50}));
    seconds(0.3);
    // Switching off and on starts the time afresh. 0.6 s after the first show the burst is still
    // there, and 0.42 s after the second it is gone, so its time lies between 0.3 and 0.42 s.
    box.set_active(false);
    box.set_active(true);
    seconds(0.3);
    EXPECT_TRUE(box.active_self());
    seconds(0.12);
    EXPECT_FALSE(box.active_self());

    // A kind without copies shows nothing, and nothing fails.
    pool.pools[match3::EffectPool::horizontal].copies.clear();
    // With no copy to hand out, the call has to return quietly; a fault raised on the way would be
    // in the list.
    pool.UseItemHorizontal({});
    EXPECT_TRUE(engine.take_faults().empty());
}

TEST_F(MatchThree, StarsAreScatteredOverTheBackgroundAndTwinkleAndNoStarsIdleQuietly) {
    engine::GameObject& field = *engine.find("stars");
    const auto& stars = field.get_component<match3::StarGenerator>()->pool;
    ASSERT_EQ(stars.size(), 40u);
    std::vector<float> before;
    for (engine::GameObject* star : stars) {
        const float scale = star->local_scale().x;
        EXPECT_TRUE(scale >= 0.4f && scale <= 1.0f);
        // Places are measured from the middle of the field, so half its size is the furthest a
        // star may lie.
        EXPECT_LE(std::abs(star->local_position().x), field.size().x / 2);
        EXPECT_LE(std::abs(star->local_position().y), field.size().y / 2);
        const float alpha = star->get_component<engine::Image>()->color.a;
        EXPECT_TRUE(alpha >= 0.1f && alpha <= 1.0f);
        // Kept in the order of the pool, so that star k can be compared with its own earlier
        // value.
        before.push_back(alpha);
    }
    // An empty field beside it: its twinkle picks nothing and the scene goes on.
    auto& empty = engine.create_object("empty_stars", &field).add_component<match3::StarGenerator>();
    empty.starPrefab = {"faint_star", [](engine::GameObject& o) { o.add_component<engine::Image>(); }};
    seconds(5);
    EXPECT_TRUE(empty.pool.empty());
    EXPECT_TRUE(engine.take_faults().empty());
    int changed = 0;
    for (size_t k = 0; k < stars.size(); ++k)
        changed += stars[k]->get_component<engine::Image>()->color.a != before[k];
    // One changed star is enough: twinkling picks stars by chance, and some may be left alone in 5
    // s.
    EXPECT_GT(changed, 0);
}

// A scene whose board the builder has given another size before the game starts.
class MatchThreeBoardSize : public MiniGameTest {
  protected:
    // Builds the usual scene and then changes the board's size, before the game starts and reads
    // it.
    void open_board(int rows, int columns) {
        open_game(scene_index::match_three, "3matching", [rows, columns](engine::Scene& scene) {
            build_match_three_scene(scene);
            auto& board = *scene.find("board", true)->get_component<MatchContainer>();
            board.rowSize = rows;
            board.columnSize = columns;
        });
    }

    // Looks for the names "0 0" to "6 6", so it counts right up to 7 by 7: a 3 by 3 board gives 9.
    int blocks_named() const {
        int count = 0;
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 7; ++c)
                count += engine.find(std::to_string(r) + " " + std::to_string(c)) != nullptr;
        return count;
    }

    // Finds the text anywhere in a line, so what the log writes around it doesn't matter.
    bool logged(const std::string& line) {
        for (const std::string& written : engine.log().all_lines())
            if (written.find(line) != std::string::npos) return true;
        return false;
    }
};

TEST_F(MatchThreeBoardSize, ABoardTooSmallToHoldAMoveIsRefusedWithALoggedErrorAndTheGameStillRunsToItsEnd) {
    struct Case {
        int rows, columns;
        bool refused;
    };
    // Either side below three is refused, even when the other is seven; 3 by 3 is the smallest
    // size here that is played.
    const Case cases[] = {{2, 7, true}, {7, 2, true}, {1, 1, true}, {0, 0, true}, {3, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.columns));
        open_board(c.rows, c.columns);
        // The size is part of the text, and no two cases share a size, so a line from an earlier
        // case can't be taken for this one's.
        const std::string refusal = "error: match-3 board of " + std::to_string(c.rows) + " x " +
                                    std::to_string(c.columns) + " cells refused";
        EXPECT_EQ(logged(refusal), c.refused);
        seconds(1.2);
        auto& board = *engine.find("board")->get_component<MatchContainer>();
        EXPECT_EQ(blocks_named(), c.refused ? 0 : c.rows * c.columns);
        if (!c.refused) {
            EXPECT_TRUE(board.checkMatchPossible());
        }
        // A refused board plays on empty: a drag at its middle takes nothing and the game ends as usual.
        swipe(board.game_object().world_center(), board.game_object().world_center() + engine::Vec2{126, 0});
        seconds(90);
        EXPECT_TRUE(is_shown("game_over_panel"));
        EXPECT_TRUE(engine.take_faults().empty());
    }
}

TEST_F(MatchThree, EverySoundKindHasClipsThatAreInTheSoundFolder) {
    const auto& sounds = *engine.find("SoundController")->get_component<match3::SoundController>();
    for (const auto* clips : {&sounds.loopClips, &sounds.beepClips, &sounds.beepDownClips, &sounds.crackClips,
                              &sounds.dribbleClips, &sounds.startButtonClips}) {
        // An empty list would pass the loop below without a single check.
        ASSERT_FALSE(clips->empty());
        for (const engine::AudioClip& clip : *clips) {
            SCOPED_TRACE(clip.name());
            EXPECT_FALSE(clip.empty());
            EXPECT_GT(clip.length(), 0);
        }
    }
}

// A fixture of its own, because the set-up of MatchThree would already have run 1.2 s of the fade
// with the music setting left as it was.
class MatchThreeMusic : public MiniGameTest {};

TEST_F(MatchThreeMusic, TheMusicFadesInToHalfVolumeHeardOnlyWithTheMusicSettingOn) {
    for (bool music : {true, false}) {
        SCOPED_TRACE(music);
        open_game(scene_index::match_three, "3matching", build_match_three_scene,
                  [music] { logo::bgm = music; });
        const auto& loop = *engine.find("loopSource")->get_component<engine::AudioSource>();
        // 25 equal steps up to 0.5 are 0.02 each, and the first is taken at once.
        EXPECT_FLOAT_EQ(loop.volume(), 0.02f);
        // 24 waits of 0.08 s between its 25 steps, each five frames at 60 a second: 2 s.
        seconds(1.95);
        // The last step falls at 2 s, so 1.95 s is just before it and 2.05 s just after.
        EXPECT_LT(loop.volume(), 0.5f);
        seconds(0.1);
        EXPECT_FLOAT_EQ(loop.volume(), 0.5f);
        // The volume climbs the same way with the setting off; the difference is that nothing
        // plays.
        EXPECT_EQ(loop.is_playing(), music);
    }
}

}  // namespace
