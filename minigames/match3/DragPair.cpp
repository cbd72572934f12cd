/*
 * Remembers where a drag began and turns its movement into one neighbouring block, once per drag
 * until clear.
 */
#include "minigames/match3/DragPair.h"

#include "minigames/match3/Block.h"
#include "minigames/match3/BoardGrid.h"

namespace match3 {

void DragPair::begin(Block* block) {
    firstBlock = block && block->state() == Block::State::Action ? nullptr : block;
}

bool DragPair::pick(engine::Vec2 delta, const BoardGrid& grid, float sensitivity) {
    if (!firstBlock || secondBlock) return false;
    const float length = delta.length();
    // Scaled to length 1, so the sensitivity compares direction, not distance: (3, 4) becomes
    // (0.6, 0.8).
    const engine::Vec2 way = length <= 0.00001f ? engine::Vec2{} : delta * (1 / length);
    const Index at = firstBlock->index();
    const float s = sensitivity;
    // Up is positive y but a lower row. A direction that leaves the board falls through to the
    // next test.
    if (way.y > s && at.row - 1 >= 0)
        secondBlock = &grid.at(at.row - 1, at.column);
    else if (way.y < -s && at.row + 1 < grid.rows)
        secondBlock = &grid.at(at.row + 1, at.column);
    else if (way.x < -s && at.column - 1 >= 0)
        secondBlock = &grid.at(at.row, at.column - 1);
    else if (way.x > s && at.column + 1 < grid.columns)
        secondBlock = &grid.at(at.row, at.column + 1);
    return secondBlock != nullptr;
}

}  // namespace match3
