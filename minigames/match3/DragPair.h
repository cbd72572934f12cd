#pragma once
// The two blocks a drag on the match-3 board would swap: the block the drag began on (none when it
// began on a block in Action), and the first neighbour on the board the drag heads for by more than
// the sensitivity of its direction: up, then down, then left, then right. The board swaps them when
// the pair is complete or the drag ends.
#include "engine/core/Math.h"

namespace match3 {

class Block;
class BoardGrid;

struct DragPair {
    Block* firstBlock = nullptr;
    Block* secondBlock = nullptr;

    void begin(Block* block);
    // The drag moved by `delta`: true when this move completed the pair.
    bool pick(engine::Vec2 delta, const BoardGrid& grid, float sensitivity);
    void clear() { firstBlock = secondBlock = nullptr; }
};

}  // namespace match3
