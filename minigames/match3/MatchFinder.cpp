/*
 * Answers questions about the board by reading colours, items and indices through grid_, without
 * moving a block. A search starts in isMatch, which counts the runs through one block and, if one
 * is long enough, lets SetMatchList walk the joined blocks of that colour. matchList grows over
 * several searches until its user empties it, while checkList and settedItemType start afresh with
 * each search. The area functions return new lists and leave that state alone. The move check
 * asks, for each block and each neighbouring cell, whether its colour would complete a run there.
 */
#include "minigames/match3/MatchFinder.h"

#include <algorithm>

#include "minigames/match3/Block.h"
#include "minigames/match3/BoardGrid.h"

namespace match3 {

namespace {

bool contains(const std::vector<Block*>& list, const Block* block) {
    return std::find(list.begin(), list.end(), block) != list.end();
}

// The item a match leaves behind, by the match's kind.
ItemType item_of(MatchType match) {
    // The item lies across the run: four in a row leave a Vertical, four in a column a Horizontal.
    // Runs of three fall to the default and leave nothing.
    switch (match) {
        case MatchType::Match4Horizontal:
            return ItemType::Vertical;
        case MatchType::Match4Vertical:
            return ItemType::Horizontal;
        case MatchType::MatchBoth:
            return ItemType::Box;
        case MatchType::Match5:
            return ItemType::Ultimate;
        default:
            return ItemType::None;
    }
}

bool is_line(ItemType item) { return item == ItemType::Horizontal || item == ItemType::Vertical; }

}  // namespace

// Runs ---------------------------------------------------------------------------------------------------

int MatchFinder::count_run(int row, int column, int d_row, int d_column) const {
    // The starting cell is not counted, so callers add both directions and then 1. In a row red,
    // red, red, green, starting from the second red: 1 to the left, 1 to the right, plus 1 makes
    // 3. The step must not be (0, 0), or the loop would stay on one cell.
    const BlockType colour = grid_.at(row, column).type();
    int count = 0;
    for (int r = row + d_row, c = column + d_column; grid_.on_board(r, c); r += d_row, c += d_column) {
        const Block& next = grid_.at(r, c);
        if (next.type() != colour || next.item() == ItemType::Ultimate) break;
        ++count;
    }
    return count;
}

// Takes the colour from the caller and never reads the starting cell, which lets possible_at ask
// about a colour that is not there yet. The recursion ends at the board's edge, another colour or
// an Ultimate.
int MatchFinder::count_run(int row, int column, int d_row, int d_column, BlockType type) const {
    const int r = row + d_row;
    const int c = column + d_column;
    if (!grid_.on_board(r, c) || grid_.at(r, c).type() != type || grid_.at(r, c).item() == ItemType::Ultimate)
        return 0;
    return 1 + count_run(r, c, d_row, d_column);
}

MatchType MatchFinder::GetMatchType(int row, int column) const {
    const int vertical = count_run(row, column, -1, 0) + count_run(row, column, 1, 0) + 1;
    const int horizontal = count_run(row, column, 0, -1) + count_run(row, column, 0, 1) + 1;
    const int least = Constants::minimumMatch;
    // Crossing runs are tested first, since either single-direction test below would also accept
    // them. Four across and three down give MatchBoth; five across and three down give Match5.
    if (vertical >= least && horizontal >= least)
        return vertical >= 5 || horizontal >= 5 ? MatchType::Match5 : MatchType::MatchBoth;
    if (horizontal >= least) {
        if (horizontal >= 5) return MatchType::Match5;
        return horizontal == 4 ? MatchType::Match4Horizontal : MatchType::Match3Horizontal;
    }
    if (vertical >= least) {
        if (vertical >= 5) return MatchType::Match5;
        return vertical == 4 ? MatchType::Match4Vertical : MatchType::Match3Vertical;
    }
    return MatchType::None;
}

bool MatchFinder::isMatch(Block& block) {
    // A block in Action is in the middle of a swap or an effect, so it starts no search.
    if (block.state() == Block::State::Action) return false;
    const Index i = block.index();
    const int vertical = count_run(i.row, i.column, -1, 0) + count_run(i.row, i.column, 1, 0) + 1;
    const int horizontal = count_run(i.row, i.column, 0, -1) + count_run(i.row, i.column, 0, 1) + 1;
    if (vertical < Constants::minimumMatch && horizontal < Constants::minimumMatch) return false;
    SetMatchList(block);
    return true;
}

// matchList is deliberately left as it is, so the runs of both swapped blocks end up in one list.
// A fresh settedItemType lets each of the two searches leave an item of its own.
void MatchFinder::SetMatchList(Block& block) {
    checkList.clear();
    settedItemType = ItemType::None;
    SetMatchList_R(block);
}

void MatchFinder::SetMatchList_R(Block& block) {
    // Noted before the neighbours are visited; otherwise two joined blocks would call each other
    // without end.
    checkList.push_back(&block);
    // A block listed by an earlier search is passed over here, so it keeps the item that search
    // gave it.
    if (!contains(matchList, &block) && block.state() != Block::State::Action &&
        block.item() != ItemType::Ultimate) {
        const MatchType match = GetMatchType(block.index().row, block.index().column);
        if (match != MatchType::None) {
            give_item(block, match);
            matchList.push_back(&block);
        }
    }
    const Index i = block.index();
    const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : steps) {
        const int r = i.row + step[0];
        const int c = i.column + step[1];
        if (!grid_.on_board(r, c)) continue;
        Block& next = grid_.at(r, c);
        // The walk follows colour alone. It passes through blocks that stand in no run, and
        // through Ultimate or Action blocks of the colour, to reach runs on the far side. Its
        // depth can grow to the size of the joined group, at most the number of cells.
        if (next.type() == block.type() && !contains(checkList, &next)) SetMatchList_R(next);
    }
}

void MatchFinder::give_item(Block& block, MatchType match) {
    const ItemType item = item_of(match);
    if (item == ItemType::None) {
        // A plain run of three wipes whatever after-destroy item the block was marked with before.
        block.SetAfterDestroyItem(ItemType::None);
        return;
    }
    // Relies on the numeric order of ItemType. In a row of four the first block visited gets
    // Vertical, and the other three find Vertical already given and get nothing. A Box or an
    // Ultimate found later in the same search is still handed out.
    if (!useItems || item <= settedItemType) return;
    block.SetAfterDestroyItem(item);
    settedItemType = item;
}

ItemCombineType MatchFinder::isMatch_ItemCombine(const Block& a, const Block& b) {
    const ItemType x = a.item();
    const ItemType y = b.item();
    if (x == ItemType::Ultimate && y == ItemType::Ultimate) return ItemCombineType::UltimateAndUltimate;
    // One Ultimate is enough for a combination: a partner without an item gives the plain Ultimate
    // kind. The order of the two blocks makes no difference.
    if (x == ItemType::Ultimate || y == ItemType::Ultimate) {
        const ItemType other = x == ItemType::Ultimate ? y : x;
        if (other == ItemType::None) return ItemCombineType::Ultimate;
        return other == ItemType::Box ? ItemCombineType::UltimateAndBox : ItemCombineType::UltimateAndBoth;
    }
    if (x == ItemType::None || y == ItemType::None) return ItemCombineType::None;
    if (x == ItemType::Box && y == ItemType::Box) return ItemCombineType::BoxAndBox;
    if (is_line(x) && is_line(y)) return ItemCombineType::Both;
    // What remains is one box and one line, in either order.
    return ItemCombineType::BoxAndBoth;
}

// The cells an item takes ----------------------------------------------------------------------------------

std::vector<Block*> MatchFinder::whole_lines(int first, int size, bool rows) const {
    std::vector<Block*> found;
    const int lines = rows ? grid_.rows : grid_.columns;
    const int length = rows ? grid_.columns : grid_.rows;
    for (int line = first; line < first + size; ++line) {
        // `first` may lie off the board, so lines outside are skipped, not moved inwards. Three
        // rows centred on row 0 start at -1 and yield rows 0 and 1.
        if (line < 0 || line >= lines) continue;
        for (int k = 0; k < length; ++k) found.push_back(rows ? &grid_.at(line, k) : &grid_.at(k, line));
    }
    return found;
}

std::vector<Block*> MatchFinder::GetBlocksHorizontal(const Block& block, int size) const {
    return whole_lines(block.index().row - size / 2, size, true);
}

std::vector<Block*> MatchFinder::GetBlocksVertical(const Block& block, int size) const {
    return whole_lines(block.index().column - size / 2, size, false);
}

std::vector<Block*> MatchFinder::GetBlocksVerticalAndHorizontal(const Block& block) const {
    std::vector<Block*> found = GetBlocksVertical(block);
    for (int c = 0; c < grid_.columns; ++c) {
        // The crossing cell already came with the column, so it is left out here: 7 + 6 = 13 cells
        // on a board of 7 x 7, none twice.
        if (c != block.index().column) found.push_back(&grid_.at(block.index().row, c));
    }
    return found;
}

std::vector<Block*> MatchFinder::GetBlocksBox(const Block& block, int size) const {
    std::vector<Block*> found;
    // Integer division rounds towards zero: size 5 gives -2 and the offsets -2 to 2, size 3 gives
    // -1 to 1. Cells off the board are dropped, so a square of 5 in a corner has 9 cells instead
    // of 25.
    const int from = -size / 2;
    for (int dr = from; dr < size + from; ++dr) {
        for (int dc = from; dc < size + from; ++dc) {
            const int r = block.index().row + dr;
            const int c = block.index().column + dc;
            if (grid_.on_board(r, c)) found.push_back(&grid_.at(r, c));
        }
    }
    return found;
}

std::vector<Block*> MatchFinder::GetBlocksUltimate(BlockType type) const {
    std::vector<Block*> found;
    for (const auto& row : grid_.blocks) {
        for (Block* block : row) {
            // Colour is the sole test, so blocks carrying items are included.
            if (block->type() == type) found.push_back(block);
        }
    }
    return found;
}

// The fill's check ------------------------------------------------------------------------------------

bool MatchFinder::CheckMatchForReset(const Block& block) const {
    const Index i = block.index();
    const BlockType colour = block.type();
    // The column test comes first and stops the expression, so grid_.at is not asked for a cell
    // left of the board. The row test below does the same for the top edge.
    const bool left = i.column >= 2 && grid_.at(i.row, i.column - 1).type() == colour &&
                      grid_.at(i.row, i.column - 2).type() == colour;
    const bool above = i.row >= 2 && grid_.at(i.row - 1, i.column).type() == colour &&
                       grid_.at(i.row - 2, i.column).type() == colour;
    return left || above;
}

// Possible moves ---------------------------------------------------------------------------------------

bool MatchFinder::checkMatchPossible() const {
    // Counts the rows that really exist: a refused board has its row number set but no blocks, and
    // the answer is then false.
    for (int row = 0; row < static_cast<int>(grid_.blocks.size()); ++row) {
        for (int column = 0; column < grid_.columns; ++column) {
            if (isMatchPossible(row, column, grid_.at(row, column).type())) return true;
        }
    }
    return false;
}

// Tries the block's colour in each of the four neighbouring cells, passing the direction of the
// move so that the way back is not counted.
bool MatchFinder::isMatchPossible(int row, int column, BlockType type) const {
    const bool up = possible_at(row - 1, column, -1, 0, type);
    const bool down = possible_at(row + 1, column, 1, 0, type);
    const bool left = possible_at(row, column - 1, 0, -1, type);
    const bool right = possible_at(row, column + 1, 0, 1, type);
    return up || down || left || right;
}

// A block of colour `type` moved onto (row, column) along (d_row, d_column): a run beyond it, or one
// across it.
bool MatchFinder::possible_at(int row, int column, int d_row, int d_column, BlockType type) const {
    if (!grid_.on_board(row, column)) return false;
    // The cell the block comes from lies behind it and is left out, as the swapped neighbour will
    // stand there. Moving right onto column 4, two of its colour in columns 5 and 6 give 2 + 1 =
    // 3.
    const int beyond = count_run(row, column, d_row, d_column, type);
    // Exchanging the two steps turns the direction by a right angle. For a move to the right this
    // looks up and down, and one of the colour on each side gives 1 + 1 + 1 = 3.
    const int across =
        count_run(row, column, d_column, d_row, type) + count_run(row, column, -d_column, -d_row, type);
    return beyond + 1 >= Constants::minimumMatch || across + 1 >= Constants::minimumMatch;
}

}  // namespace match3
