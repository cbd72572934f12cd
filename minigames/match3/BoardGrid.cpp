/*
 * Turns row and column numbers into places on the board and keeps each block's stored index equal
 * to its slot in the grid. The layout is computed once per rectangle and read by the position
 * methods, so lay_out must run before them. Gravity parks emptied blocks above the board, reorders
 * the column by swaps, and only then starts the falls, so every block already knows its final
 * cell.
 */
#include "minigames/match3/BoardGrid.h"

#include <array>
#include <cmath>

#include "minigames/match3/Block.h"

namespace match3 {

namespace {

// Values are BlockType numbers, picked by row and column modulo 4. The move is in the top left
// corner: swapping the 1 and 2 that start the third row puts three 2s in the first column.
constexpr std::array<std::array<int, 4>, 4> fallback_tile{
    {{2, 1, 1, 3}, {2, 0, 3, 0}, {1, 2, 0, 2}, {3, 1, 2, 2}}};

}  // namespace

void BoardGrid::lay_out(engine::Vec2 size, int block_size, int spacing) {
    corner_ = {-size.x * 0.5f, size.y * 0.5f};
    // The margin takes the row count for the width, as the board has always been laid out.
    margin_ = block_size * 0.5 + (size.x - (rows * block_size + (rows - 1) * spacing)) * 0.5;
    // With 5 rows and columns, a 400 by 400 rectangle, blocks of 70 and spacing 10, the margin is
    // 35 + 5 = 40 and the pitch 80. Columns 0, 2 and 4 then stand at x -160, 0 and 160, and row -1
    // at y 240, above the top edge of 200.
    pitch_ = block_size + spacing;
    half_height_ = size.y / 2;
}

engine::Vec3 BoardGrid::position(Index index) const {
    return {corner_.x + static_cast<float>(std::trunc(margin_ + pitch_ * index.column)),
            corner_.y - static_cast<float>(std::trunc(margin_ + pitch_ * index.row)), 0};
}

engine::Vec3 BoardGrid::row_position(int row) const {
    return {0, static_cast<float>(corner_.y - (margin_ + pitch_ * row)), 0};
}

engine::Vec3 BoardGrid::column_position(int column) const {
    return {static_cast<float>(corner_.x + (margin_ + pitch_ * column)), half_height_, 0};
}

bool BoardGrid::on_board(int row, int column) const {
    // The last test matters before the blocks are made, when rows and columns may already be set.
    return row >= 0 && row < rows && column >= 0 && column < columns && !blocks.empty();
}

void BoardGrid::each(const std::function<void(Block&)>& act) const {
    for (const auto& row : blocks) {
        for (Block* block : row) act(*block);
    }
}

void BoardGrid::swap(Index a, Index b) {
    Block*& first = blocks[static_cast<size_t>(a.row)][static_cast<size_t>(a.column)];
    Block*& second = blocks[static_cast<size_t>(b.row)][static_cast<size_t>(b.column)];
    std::swap(first, second);
    // The references name slots, not blocks: after the exchange, first is the block now standing
    // at a.
    first->SetIndex(a.row, a.column);
    second->SetIndex(b.row, b.column);
}

bool BoardGrid::all_idle() const {
    for (const auto& row : blocks) {
        for (const Block* block : row) {
            if (block->state() != Block::State::Idle) return false;
        }
    }
    return true;
}

void BoardGrid::lay_fallback_pattern() {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            at(row, column).SetType(static_cast<BlockType>(fallback_tile[row % 4][column % 4]));
    }
}

void BoardGrid::fall_into_empty() {
    for (int column = columns - 1; column >= 0 && !blocks.empty(); --column) {
        std::vector<Block*> empty;
        for (int row = 0; row < rows; ++row) {
            if (at(row, column).state() == Block::State::Empty) empty.push_back(&at(row, column));
        }
        if (empty.empty()) continue;
        for (size_t i = 0; i < empty.size(); ++i) {
            // Only the place changes. The block stays Empty at its old index, which is what sink
            // looks for.
            empty[i]->SetPosition(-static_cast<int>(i) - 1, column);
            empty[i]->SetRandomType();
        }
        // Bottom row first, so each block finds the gaps below it already gathered. In a column A,
        // B, gap, C, gap, C sinks to row 4, B to 3 and A to 2. Gaps sink past each other too: the
        // upper one, waiting at -1, gets row 1 and the lower one, at -2, gets row 0, so their
        // falls never cross.
        for (int row = rows - 1; row >= 0; --row) sink(at(row, column));
        for (int row = 0; row < rows; ++row) {
            Block& block = at(row, column);
            block.start_routine(block.Move_C({row, column}));
        }
    }
}

void BoardGrid::sink(Block& block) {
    // The index is read again after each swap, because swap rewrites it.
    for (Index i = block.index();
         on_board(i.row + 1, i.column) && at(i.row + 1, i.column).state() == Block::State::Empty;
         i = block.index())
        swap(i, {i.row + 1, i.column});
}

}  // namespace match3
