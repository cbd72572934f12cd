#pragma once
// The match-3 board's cells: a grid of blocks, `rows` by `columns` (row 0 at the top), where each
// cell stands on the board's rectangle, and the gravity that refills emptied cells. The grid holds the
// blocks the board made once; it moves and recolours them and never makes or destroys one.
//
// Cells are laid out from the rectangle's top-left corner: a block's width plus the spacing apart, with
// half a block and half the room the row leaves over as the margin, each cell's position cut to whole
// units. Rows above the board (negative) are where new blocks wait before they fall.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/match3/MatchKit.h"

namespace match3 {

class Block;

class BoardGrid {
  public:
    // blocks[row][column]; empty until the board made its blocks.
    std::vector<std::vector<Block*>> blocks;
    int rows = 0;
    int columns = 0;

    // The layout in a rectangle of `size`, for the grid's rows and columns.
    void lay_out(engine::Vec2 size, int block_size, int spacing);
    engine::Vec3 position(Index index) const;
    // The centre line of a row across the board, and of a column from the board's top edge.
    engine::Vec3 row_position(int row) const;
    engine::Vec3 column_position(int column) const;

    bool on_board(int row, int column) const;
    Block& at(int row, int column) const { return *blocks[row][column]; }
    void each(const std::function<void(Block&)>& act) const;
    // Exchanges two entries and writes each block's new index; nothing moves on screen.
    void swap(Index a, Index b);
    // Whether every block is at rest (Idle): only then may a swap start.
    bool all_idle() const;
    // Colours every cell from a tile that repeats without a run of three and holds a move on any board
    // of three rows and three columns or more.
    void lay_fallback_pattern();

    // Gravity, column by column from the right: every emptied block of a column goes above the board in
    // a new random colour, each block sinks under the emptied ones above it, and every block of the
    // column falls to its cell (one already falling goes on).
    void fall_into_empty();

  private:
    void sink(Block& block);

    engine::Vec2 corner_;
    double margin_ = 0;
    int pitch_ = 0;
    float half_height_ = 0;
};

}  // namespace match3
