// The board's rules of what vanishes: runs and the groups they make, the items of bigger matches, what
// two swapped items do together, the points with the combo factor, and the effects that show them.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "minigames/match3/EffectPool.h"
#include "minigames/match3/MatchContainer.h"
#include "minigames/match3/SoundController.h"

namespace match3 {

using engine::Ease;
using engine::Routine;
using engine::seconds;
using engine::tweens;

namespace {

// Compares pointers, so it asks for this very block and not for one of the same colour.
bool contains(const std::vector<Block*>& list, const Block* block) {
    return std::find(list.begin(), list.end(), block) != list.end();
}

// Keeps the list's order and adds a block once at most, so entries that were already waiting in
// matchList stay and are not doubled when an item's area covers them.
void append_new(std::vector<Block*>& list, const std::vector<Block*>& more) {
    for (Block* block : more) {
        if (!contains(list, block)) list.push_back(block);
    }
}

// The item a match leaves behind, by the match's kind.
ItemType item_of(MatchType match) {
    // A run along a row is answered with an item for the column and the other way round, which
    // lets the item reach cells the match itself did not clear.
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

int MatchContainer::count_run(int row, int column, int d_row, int d_column) const {
    // Colour comes from the starting block, which is itself left out of the count. A step of (1,
    // 0) counts downwards, (-1, 0) upwards. An Ultimate stops the count even when its colour fits.
    const BlockType colour = at(row, column).type();
    int count = 0;
    for (int r = row + d_row, c = column + d_column; on_board(r, c); r += d_row, c += d_column) {
        const Block& next = at(r, c);
        if (next.type() != colour || next.item() == ItemType::Ultimate) break;
        ++count;
    }
    return count;
}

int MatchContainer::count_run(int row, int column, int d_row, int d_column, BlockType type) const {
    const int r = row + d_row;
    const int c = column + d_column;
    // on_board is tested first, so at() is not reached with a cell outside the board.
    if (!on_board(r, c) || at(r, c).type() != type || at(r, c).item() == ItemType::Ultimate) return 0;
    return 1 + count_run(r, c, d_row, d_column);
}

// Each length is the two opposite counts plus the block itself. Two above and one below give a
// vertical run of 4, hence Match4Vertical if the row holds fewer than three.
MatchType MatchContainer::GetMatchType(int row, int column) const {
    const int vertical = count_run(row, column, -1, 0) + count_run(row, column, 1, 0) + 1;
    const int horizontal = count_run(row, column, 0, -1) + count_run(row, column, 0, 1) + 1;
    const int least = Constants::minimumMatch;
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

// More than a question: when it answers true, the whole joined group has been searched and its
// runs added to matchList. A false answer leaves the list untouched.
bool MatchContainer::isMatch(Block& block) {
    if (block.state() == Block::State::Action) return false;
    const Index i = block.index();
    const int vertical = count_run(i.row, i.column, -1, 0) + count_run(i.row, i.column, 1, 0) + 1;
    const int horizontal = count_run(i.row, i.column, 0, -1) + count_run(i.row, i.column, 0, 1) + 1;
    if (vertical < Constants::minimumMatch && horizontal < Constants::minimumMatch) return false;
    SetMatchList(block);
    return true;
}

void MatchContainer::SetMatchList(Block& block) {
    // Old entries in checkList would make the walk avoid blocks it has not visited in this search.
    checkList.clear();
    settedItemType = ItemType::None;
    SetMatchList_R(block);
}

void MatchContainer::SetMatchList_R(Block& block) {
    checkList.push_back(&block);
    // These conditions decide about listing only; the walk goes on to the neighbours whether or
    // not this block is listed.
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
        if (!on_board(r, c)) continue;
        Block& next = at(r, c);
        // Neighbours seen before are skipped, so the walk visits a block once and comes to an end.
        // Joined means side by side, not diagonally.
        if (next.type() == block.type() && !contains(checkList, &next)) SetMatchList_R(next);
    }
}

void MatchContainer::give_item(Block& block, MatchType match) {
    const ItemType item = item_of(match);
    if (item == ItemType::None) {
        block.SetAfterDestroyItem(ItemType::None);
        return;
    }
    // With items switched off a big match still vanishes but marks no block. With them on, the
    // strict ranking gives one item per kind and search: after a Vertical (2) another Vertical is
    // refused, while a Box (3) is accepted.
    if (!useItems || item <= settedItemType) return;
    block.SetAfterDestroyItem(item);
    settedItemType = item;
}

ItemCombineType MatchContainer::isMatch_ItemCombine(const Block& a, const Block& b) const {
    const ItemType x = a.item();
    const ItemType y = b.item();
    if (x == ItemType::Ultimate && y == ItemType::Ultimate) return ItemCombineType::UltimateAndUltimate;
    if (x == ItemType::Ultimate || y == ItemType::Ultimate) {
        // Picks the partner of the single Ultimate, so the lines below need not handle both
        // orders.
        const ItemType other = x == ItemType::Ultimate ? y : x;
        if (other == ItemType::None) return ItemCombineType::Ultimate;
        return other == ItemType::Box ? ItemCombineType::UltimateAndBox : ItemCombineType::UltimateAndBoth;
    }
    if (x == ItemType::None || y == ItemType::None) return ItemCombineType::None;
    if (x == ItemType::Box && y == ItemType::Box) return ItemCombineType::BoxAndBox;
    if (is_line(x) && is_line(y)) return ItemCombineType::Both;
    return ItemCombineType::BoxAndBoth;
}

void MatchContainer::DestroyBlockList(std::vector<Block*>& list) {
    // A destroy may set off an item whose own list lands here again, so the walk takes a copy.
    const std::vector<Block*> taken = std::move(list);
    // A vector that has been moved from is valid but its content is not specified, so it is
    // emptied explicitly before Destroy can add to it.
    list.clear();
    for (Block* block : taken) block->Destroy();
}

// The cells an item takes ----------------------------------------------------------------------------------

std::vector<Block*> MatchContainer::whole_lines(int first, int size, bool rows) const {
    std::vector<Block*> found;
    // `lines` bounds the index that is stepped across and `length` the cells along each line; both
    // change places with the direction, which keeps boards that are not square correct.
    const int lines = rows ? rowSize : columnSize;
    const int length = rows ? columnSize : rowSize;
    for (int line = first; line < first + size; ++line) {
        // Three columns centred on column 6 of 7 ask for 5, 6 and 7; the last is skipped and two
        // whole columns remain.
        if (line < 0 || line >= lines) continue;
        for (int k = 0; k < length; ++k) found.push_back(rows ? &at(line, k) : &at(k, line));
    }
    return found;
}

std::vector<Block*> MatchContainer::GetBlocksHorizontal(const Block& block, int size) const {
    // Integer division centres an odd size: 3 begins one row above the block, 1 begins on its own
    // row.
    return whole_lines(block.index().row - size / 2, size, true);
}

std::vector<Block*> MatchContainer::GetBlocksVertical(const Block& block, int size) const {
    return whole_lines(block.index().column - size / 2, size, false);
}

std::vector<Block*> MatchContainer::GetBlocksVerticalAndHorizontal(const Block& block) const {
    std::vector<Block*> found = GetBlocksVertical(block);
    for (int c = 0; c < columnSize; ++c) {
        if (c != block.index().column) found.push_back(&at(block.index().row, c));
    }
    return found;
}

std::vector<Block*> MatchContainer::GetBlocksBox(const Block& block, int size) const {
    std::vector<Block*> found;
    // The minus applies before the division, which makes no difference here because both round
    // towards zero. Size 3 covers offsets -1 to 1, and the block itself is part of the result.
    const int from = -size / 2;
    for (int dr = from; dr < size + from; ++dr) {
        for (int dc = from; dc < size + from; ++dc) {
            const int r = block.index().row + dr;
            const int c = block.index().column + dc;
            if (on_board(r, c)) found.push_back(&at(r, c));
        }
    }
    return found;
}

// Returns the blocks in reading order, row by row from the top; the Ultimate sequences go through
// them in that order.
std::vector<Block*> MatchContainer::GetBlocksUltimate(BlockType type) const {
    std::vector<Block*> found;
    for (const auto& row : blocks) {
        for (Block* block : row) {
            if (block->type() == type) found.push_back(block);
        }
    }
    return found;
}

// Points and combo ---------------------------------------------------------------------------------------

void MatchContainer::AddScore(int basePoint) {
    const float base = static_cast<float>(basePoint);
    // A combo of 1 adds the base alone, and each further step adds a tenth of it: 100 points at
    // combo 3 give 2 x 0.1 x 100 + 100 = 120. Rounding before the cast matters because a float
    // just below a whole number would otherwise lose a point.
    const float points = static_cast<float>(combo - 1) * Constants::comboFactor * base + base;
    curScore += static_cast<int>(std::nearbyint(points));
}

void MatchContainer::SetCombo(int value) {
    if (!comboLabel) return;
    combo = value;
    engine::GameObject& label = comboLabel->game_object();
    if (value != 0) {
        // Alpha and scale are set to their starting values first, so the label pops in the same
        // way even if an earlier fade had not finished.
        comboLabel->color.a = 0;
        label.set_local_scale(1.4f);
        tweens(label).alpha(1, 0.3, Ease::out_expo);
        tweens(label).scale(1, 0.3, Ease::out_expo);
        comboLabel->text = "COMBO " + std::to_string(value) + "!";
    } else {
        comboLabel->color.a = 1;
        // The text is left alone, so the last combo stays readable while it fades out.
        tweens(label).alpha(0, 0.3, Ease::in_out_sine);
    }
}

// Combinations -------------------------------------------------------------------------------------------

Routine MatchContainer::combination(ItemCombineType kind, Block& a, Block& b) {
    // Sorts the pair so that the Ultimate cases need not care which block was dragged. If neither
    // is an Ultimate, the two names have no meaning, and the cases for lines and boxes work from
    // `a` instead.
    const bool a_ultimate = a.item() == ItemType::Ultimate;
    Block& ultimate = a_ultimate ? a : b;
    Block& other = a_ultimate ? b : a;
    switch (kind) {
        case ItemCombineType::Both:
            // Held for the length of the effect, so no refill drops blocks into the cleared cells.
            // Each hold needs its matching release after the last wait, or the board would stay in
            // Stop.
            ContainerStop(true);
            // Two lines together clear the row and the column of `a`, whichever way the two items
            // pointed.
            append_new(matchList, GetBlocksVerticalAndHorizontal(a));
            EffectItemHorizontal(a.index());
            EffectItemVertical(a.index());
            DestroyBlockList(matchList);
            if (soundController) soundController->PlayCrack();
            co_await seconds(Constants::destroyNormalDuration);
            ContainerStop(false);
            break;
        case ItemCombineType::BoxAndBoth:
            ContainerStop(true);
            append_new(matchList, GetBlocksHorizontal(a, 3));
            DestroyBlockList(matchList);
            EffectItemHorizontal(a.index(), 3);
            if (soundController) soundController->PlayCrack();
            co_await seconds(Constants::destroyNormalDuration);
            // Collected after the first wait and from an emptied matchList, so the nine cells
            // where the rows and columns cross are listed a second time. The hold keeps the cells
            // cleared by the rows from being refilled before the columns go.
            append_new(matchList, GetBlocksVertical(a, 3));
            DestroyBlockList(matchList);
            EffectItemVertical(a.index(), 3);
            if (soundController) soundController->PlayCrack();
            co_await seconds(Constants::destroyNormalDuration);
            ContainerStop(false);
            break;
        case ItemCombineType::BoxAndBox:
            // A square of five cells a side around `a`: 25 blocks in the middle of the board,
            // fewer at an edge.
            append_new(matchList, GetBlocksBox(a, 5));
            DestroyBlockList(matchList);
            EffectItemBox(a.index(), true);
            if (soundController) soundController->PlayCrack();
            co_await seconds(Constants::destroyNormalDuration);
            break;
        case ItemCombineType::Ultimate:
            co_await ultimate_colour(ultimate, other.type());
            break;
        case ItemCombineType::UltimateAndBoth:
            co_await ultimate_sweep(ultimate, other.type(), false);
            break;
        case ItemCombineType::UltimateAndBox:
            co_await ultimate_sweep(ultimate, other.type(), true);
            break;
        case ItemCombineType::UltimateAndUltimate:
            co_await ultimate_all(a);
            break;
        case ItemCombineType::None:
            break;
    }
}

// Every block of the colour, one a tick.
Routine MatchContainer::ultimate_colour(Block& item_block, BlockType colour) {
    ContainerStop(true);
    for (Block* block : GetBlocksUltimate(colour)) {
        // Other Ultimates of the colour are spared. Blocks that were waiting in matchList already
        // go together with the colour.
        if (block->item() != ItemType::Ultimate && !contains(matchList, block)) matchList.push_back(block);
    }
    // Sized to outlast the sequence below: 12 listed blocks give 12 x 0.1 + 0.3 = 1.5 seconds.
    EffectItemUltimate(item_block.index(),
                       static_cast<double>(matchList.size()) * Constants::destroyUltimateItemTick +
                           Constants::destroyNormalDuration);
    // The loop pauses between blocks, and a Destroy may set off an item that changes matchList, so
    // it walks a copy that nothing else can alter.
    const std::vector<Block*> taken = matchList;
    for (Block* block : taken) {
        block->Destroy();
        EffectItemUltimateLine(item_block.index(), block->index());
        if (soundController) soundController->PlayBeep();
        co_await seconds(Constants::destroyUltimateItemTick);
    }
    // The walked blocks are still listed; left there, the next destroy pass would take them again.
    matchList.clear();
    co_await seconds(Constants::destroyNormalDuration);
    ContainerStop(false);
}

// Every plain block of the colour becomes an item (a line, one way or the other by chance, or a box),
// then each goes off in turn.
Routine MatchContainer::ultimate_sweep(Block& item_block, BlockType colour, bool boxes) {
    ContainerStop(true);
    // Collected before anything is planted. Turning a block into an item does not change its
    // colour test, but the list must stay fixed across the waits.
    const std::vector<Block*> taken = GetBlocksUltimate(colour);
    EffectItemUltimate(item_block.index(),
                       static_cast<double>(taken.size()) * Constants::destroyUltimateItemTick +
                           Constants::destroyNormalDuration);
    for (Block* block : taken) {
        // Blocks that carry an item keep it and are not listed here. The skip comes before the
        // wait, so they cost no tick either.
        if (contains(matchList, block) || block->item() != ItemType::None) continue;
        // The random draw is made for lines alone; with boxes the first condition settles the
        // item.
        const ItemType item = boxes                                        ? ItemType::Box
                              : engine::game_random().range_int(0, 2) == 0 ? ItemType::Horizontal
                                                                           : ItemType::Vertical;
        block->SetItem(item);
        matchList.push_back(block);
        EffectItemUltimateLine(item_block.index(), block->index());
        if (soundController) soundController->PlayBeep();
        co_await seconds(Constants::destroyUltimateItemTick);
    }
    // Setting off one planted item can reach others and change matchList meanwhile, hence the
    // copy. It also holds whatever was listed before the planting began.
    const std::vector<Block*> planted_blocks = matchList;
    for (Block* block : planted_blocks) {
        // The tick follows only a Destroy that returned true, so blocks that had nothing left to
        // do cause no pause in the chain.
        if (block->Destroy()) co_await seconds(Constants::destroyUltimateItemTick);
    }
    matchList.clear();
    co_await seconds(Constants::destroyNormalDuration);
    ContainerStop(false);
}

// Every block of the board, one a tick.
Routine MatchContainer::ultimate_all(Block& a) {
    ContainerStop(true);
    std::vector<Block*> taken;
    // Flattens the board in reading order into a list of its own, separate from matchList. On a 7
    // x 7 board the effect is given 49 x 0.1 + 0.3 = 5.2 seconds.
    for (const auto& row : blocks) taken.insert(taken.end(), row.begin(), row.end());
    EffectItemUltimate(a.index(), static_cast<double>(taken.size()) * Constants::destroyUltimateItemTick +
                                      Constants::destroyNormalDuration);
    for (Block* block : taken) {
        // No line, sound or tick for a block whose Destroy returned false, so the sequence can end
        // sooner than the time computed above.
        if (!block->Destroy()) continue;
        EffectItemUltimateLine(a.index(), block->index());
        if (soundController) soundController->PlayBeep();
        co_await seconds(Constants::destroyUltimateItemTick);
    }
    // Entries listed before the sequence began are dropped, since the loop has already been over
    // the whole board.
    matchList.clear();
    co_await seconds(Constants::destroyNormalDuration);
    ContainerStop(false);
}

// Effects ------------------------------------------------------------------------------------------------

namespace {
// The z shared by the effects below, which replaces the one that comes with a cell's position.
constexpr float effect_depth = -50;
}

void MatchContainer::EffectItemHorizontal(Index index, int rows) {
    if (!effectPool) return;
    // Takes only the height from the row and keeps x at 0, because the effect belongs to the whole
    // row and not to one cell.
    const engine::Vec3 at{0, IndexRowToPosition(index.row).y, effect_depth};
    // A count other than 1 selects the effect for three rows; callers pass 1 or 3.
    rows == 1 ? effectPool->UseItemHorizontal(at) : effectPool->UseItemHorizontal3(at);
}

void MatchContainer::EffectItemVertical(Index index, int columns) {
    if (!effectPool) return;
    // The mirror of the row effect: the column decides the place and the row of the index plays no
    // part.
    engine::Vec3 at = IndexColumnToPosition(index.column);
    at.z = effect_depth;
    columns == 1 ? effectPool->UseItemVertical(at) : effectPool->UseItemVertical3(at);
}

void MatchContainer::EffectItemBox(Index index, bool double_box) {
    // Without a pool the effect is left out and the blocks are still destroyed, as the effects
    // carry no game logic.
    if (!effectPool) return;
    engine::Vec3 at = IndexToPosition(index);
    at.z = effect_depth;
    double_box ? effectPool->UseItemBoxAndBox(at) : effectPool->UseItemBox(at);
}

void MatchContainer::EffectItemUltimate(Index index, double activeTime) {
    if (!effectPool) return;
    engine::Vec3 at = IndexToPosition(index);
    at.z = effect_depth;
    // Started on the pool and not awaited, so the glow runs beside the caller's own loop, which
    // has to pass a time long enough to cover it.
    effectPool->start_routine(effectPool->ItemUltimate_C(at, activeTime));
}

void MatchContainer::EffectItemUltimateLine(Index from, Index to) {
    if (!effectPool) return;
    engine::Vec3 a = IndexToPosition(from);
    engine::Vec3 b = IndexToPosition(to);
    // Both ends get the same depth, so the line stays parallel to the board.
    a.z = b.z = effect_depth;
    effectPool->UseItemUltimateLine(a, b);
}

}  // namespace match3
