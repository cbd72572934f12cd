#pragma once
// Which blocks of the match-3 board vanish, and where a move is left.
//
// A run is three or more blocks of one colour in a row or a column; an Ultimate item ends a run. A
// search from a block walks every block of its colour joined to it and puts each that stands in a run
// into matchList (a block in Action, an Ultimate item or one already listed is skipped), and marks the
// block a bigger match leaves behind: a run of four leaves a line item across it, two runs crossing a
// box, five an Ultimate; with items on, and only above the best item the same search gave already.
// The next destroy pass takes matchList. An item's area is the cells its effect takes, and two items
// swapped together combine by their kinds. A move is a swap of two neighbours that makes a run.
#include <vector>

#include "minigames/match3/MatchKit.h"

namespace match3 {

class Block;
class BoardGrid;

class MatchFinder {
  public:
    explicit MatchFinder(const BoardGrid& grid) : grid_(grid) {}

    bool useItems = true;
    std::vector<Block*> matchList;
    std::vector<Block*> checkList;  // the cells the current search visited
    ItemType settedItemType = ItemType::None;

    MatchType GetMatchType(int row, int column) const;
    // Whether the block stands in a run; when it does, the search from it fills matchList.
    bool isMatch(Block& block);
    void SetMatchList(Block& block);
    static ItemCombineType isMatch_ItemCombine(const Block& a, const Block& b);

    // The areas of the items: `size` whole rows or columns centred on the block, its row and column,
    // the square of `size` around it, every block of a colour.
    std::vector<Block*> GetBlocksHorizontal(const Block& block, int size = 1) const;
    std::vector<Block*> GetBlocksVertical(const Block& block, int size = 1) const;
    std::vector<Block*> GetBlocksVerticalAndHorizontal(const Block& block) const;
    std::vector<Block*> GetBlocksBox(const Block& block, int size) const;
    std::vector<Block*> GetBlocksUltimate(BlockType type) const;

    bool checkMatchPossible() const;
    bool isMatchPossible(int row, int column, BlockType type) const;
    // Whether a fill, which draws the cells in reading order, just finished a run of three with the
    // pair to the block's left or the pair above it.
    bool CheckMatchForReset(const Block& block) const;

  private:
    void SetMatchList_R(Block& block);
    void give_item(Block& block, MatchType match);
    int count_run(int row, int column, int d_row, int d_column) const;
    int count_run(int row, int column, int d_row, int d_column, BlockType type) const;
    bool possible_at(int row, int column, int d_row, int d_column, BlockType type) const;
    // `size` whole rows (or columns) from `first` on, those on the board, each in reading order.
    std::vector<Block*> whole_lines(int first, int size, bool rows) const;

    const BoardGrid& grid_;
};

}  // namespace match3
