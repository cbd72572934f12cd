// The items' side of the board: the combinations two swapped items fire, their effects at the cells
// they take, and the combo's label.
#include <algorithm>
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

bool contains(const std::vector<Block*>& list, const Block* block) {
    return std::find(list.begin(), list.end(), block) != list.end();
}

// Keeps the order of first appearance and drops repeats, including those within more itself.
void append_new(std::vector<Block*>& list, const std::vector<Block*>& more) {
    for (Block* block : more) {
        if (!contains(list, block)) list.push_back(block);
    }
}

}  // namespace

void MatchContainer::DestroyBlockList(std::vector<Block*>& list) {
    // A destroy may set off an item whose own list lands here again, so the walk takes a copy.
    const std::vector<Block*> taken = std::move(list);
    // A moved-from vector has no guaranteed content, so the clear makes sure the shared list is
    // empty before the first Destroy can add to it.
    list.clear();
    for (Block* block : taken) block->Destroy();
}

// The combo's label -------------------------------------------------------------------------------------

void MatchContainer::SetCombo(int value) {
    // Without a label the combo value is not stored either.
    if (!comboLabel) return;
    scoring.combo = value;
    engine::GameObject& label = comboLabel->game_object();
    if (value != 0) {
        // A new combo starts invisible at 1.4 times its size, then fades in while it settles to 1.
        comboLabel->color.a = 0;
        label.set_local_scale(1.4f);
        tweens(label).alpha(1, 0.3, Ease::out_expo);
        tweens(label).scale(1, 0.3, Ease::out_expo);
        comboLabel->text = "COMBO " + std::to_string(value) + "!";
    } else {
        comboLabel->color.a = 1;
        // The text is left as it was, so the last combo is what fades out.
        tweens(label).alpha(0, 0.3, Ease::in_out_sine);
    }
}

// Combinations -------------------------------------------------------------------------------------------

Routine MatchContainer::combination(ItemCombineType kind, Block& a, Block& b) {
    // Sorts the pair by role, so an ultimate works the same whether it was dragged or dragged
    // onto. The cases without an ultimate use a as their centre.
    const bool a_ultimate = a.item() == ItemType::Ultimate;
    Block& ultimate = a_ultimate ? a : b;
    Block& other = a_ultimate ? b : a;
    switch (kind) {
        case ItemCombineType::Both:
            // Held from before the first destroy until the animation has ended, so no refill moves
            // into the cross meanwhile. Every hold in these routines is paired with a release.
            ContainerStop(true);
            append_new(finder.matchList, finder.GetBlocksVerticalAndHorizontal(a));
            EffectItemHorizontal(a.index());
            EffectItemVertical(a.index());
            DestroyBlockList(finder.matchList);
            if (soundController) soundController->PlayCrack();
            co_await seconds(Constants::destroyNormalDuration);
            ContainerStop(false);
            break;
        case ItemCombineType::BoxAndBoth:
            ContainerStop(true);
            // Two waves: the three rows go first and the three columns one destroy duration later.
            // The cells where they cross are in both lists, but Destroy refuses a block that is
            // already Empty or in Action, so they score once.
            append_new(finder.matchList, GetBlocksHorizontal(a, 3));
            DestroyBlockList(finder.matchList);
            EffectItemHorizontal(a.index(), 3);
            if (soundController) soundController->PlayCrack();
            co_await seconds(Constants::destroyNormalDuration);
            append_new(finder.matchList, GetBlocksVertical(a, 3));
            DestroyBlockList(finder.matchList);
            EffectItemVertical(a.index(), 3);
            if (soundController) soundController->PlayCrack();
            co_await seconds(Constants::destroyNormalDuration);
            ContainerStop(false);
            break;
        case ItemCombineType::BoxAndBox:
            // Unlike the cases above, this one takes no hold of its own.
            append_new(finder.matchList, GetBlocksBox(a, 5));
            DestroyBlockList(finder.matchList);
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
    // Gravity waits during the whole sequence, so the listed blocks keep their cells and the lines
    // point at the right places.
    ContainerStop(true);
    for (Block* block : GetBlocksUltimate(colour)) {
        // Ultimate items are passed over even when their colour matches, and a block already
        // listed is not added twice.
        if (block->item() != ItemType::Ultimate && !contains(finder.matchList, block))
            finder.matchList.push_back(block);
    }
    // The burst lasts as long as the loop and the wait below: 12 blocks give 12 ticks plus one
    // destroy duration.
    EffectItemUltimate(item_block.index(),
                       static_cast<double>(finder.matchList.size()) * Constants::destroyUltimateItemTick +
                           Constants::destroyNormalDuration);
    // A copy, because a destroyed item may pass the shared list through DestroyBlockList, which
    // empties it while this loop is still waiting between blocks.
    const std::vector<Block*> taken = finder.matchList;
    for (Block* block : taken) {
        block->Destroy();
        // The line is drawn and the tick spent even if Destroy refused the block, which keeps the
        // loop in step with the burst's length.
        EffectItemUltimateLine(item_block.index(), block->index());
        if (soundController) soundController->PlayBeep();
        co_await seconds(Constants::destroyUltimateItemTick);
    }
    finder.matchList.clear();
    co_await seconds(Constants::destroyNormalDuration);
    ContainerStop(false);
}

// Every plain block of the colour becomes an item (a line, one way or the other by chance, or a box),
// then each goes off in turn.
Routine MatchContainer::ultimate_sweep(Block& item_block, BlockType colour, bool boxes) {
    ContainerStop(true);
    const std::vector<Block*> taken = GetBlocksUltimate(colour);
    // Timed for the planting alone, at one tick for each block of the colour. Blocks skipped below
    // spend no tick, and the explosions that follow are not counted.
    EffectItemUltimate(item_block.index(),
                       static_cast<double>(taken.size()) * Constants::destroyUltimateItemTick +
                           Constants::destroyNormalDuration);
    for (Block* block : taken) {
        // Blocks that already carry an item keep it and are not listed, so the second pass does
        // not fire them directly.
        if (contains(finder.matchList, block) || block->item() != ItemType::None) continue;
        // The random draw is made only for lines; boxes use up no random number.
        const ItemType item = boxes                                        ? ItemType::Box
                              : engine::game_random().range_int(0, 2) == 0 ? ItemType::Horizontal
                                                                           : ItemType::Vertical;
        block->SetItem(item);
        finder.matchList.push_back(block);
        EffectItemUltimateLine(item_block.index(), block->index());
        if (soundController) soundController->PlayBeep();
        co_await seconds(Constants::destroyUltimateItemTick);
    }
    // Copied for the same reason as in ultimate_colour: each planted item that goes off may empty
    // the shared list.
    const std::vector<Block*> planted_blocks = finder.matchList;
    for (Block* block : planted_blocks) {
        // An earlier item may have caught this block already. Destroy then returns false and the
        // sweep goes straight on: if the first line takes the second planted block, the third
        // follows after one tick, not two.
        if (block->Destroy()) co_await seconds(Constants::destroyUltimateItemTick);
    }
    finder.matchList.clear();
    co_await seconds(Constants::destroyNormalDuration);
    ContainerStop(false);
}

// Every block of the board, one a tick.
Routine MatchContainer::ultimate_all(Block& a) {
    ContainerStop(true);
    std::vector<Block*> taken;
    // Row by row from the top, each from left to right, which is the order the blocks go off in.
    for (const auto& row : grid.blocks) taken.insert(taken.end(), row.begin(), row.end());
    EffectItemUltimate(a.index(), static_cast<double>(taken.size()) * Constants::destroyUltimateItemTick +
                                      Constants::destroyNormalDuration);
    for (Block* block : taken) {
        // Blocks already hit by a chained item cost neither a line nor a tick, so the burst's
        // length, counted for the full board, is the longest the loop can take.
        if (!block->Destroy()) continue;
        EffectItemUltimateLine(a.index(), block->index());
        if (soundController) soundController->PlayBeep();
        co_await seconds(Constants::destroyUltimateItemTick);
    }
    // Drops whatever the chained items left in the shared list, so the next match starts from an
    // empty one.
    finder.matchList.clear();
    co_await seconds(Constants::destroyNormalDuration);
    ContainerStop(false);
}

// Effects ------------------------------------------------------------------------------------------------

namespace {
// Shared by all item effects, so they lie in one plane parallel to the board.
constexpr float effect_depth = -50;
}

void MatchContainer::EffectItemHorizontal(Index index, int rows) {
    if (!effectPool) return;
    // A row effect is centred on the board and takes only its height from the cell.
    const engine::Vec3 at{0, grid.row_position(index.row).y, effect_depth};
    // Any count other than 1 shows the three-row effect; the columns below follow the same rule.
    rows == 1 ? effectPool->UseItemHorizontal(at) : effectPool->UseItemHorizontal3(at);
}

void MatchContainer::EffectItemVertical(Index index, int columns) {
    if (!effectPool) return;
    engine::Vec3 at = grid.column_position(index.column);
    at.z = effect_depth;
    columns == 1 ? effectPool->UseItemVertical(at) : effectPool->UseItemVertical3(at);
}

void MatchContainer::EffectItemBox(Index index, bool double_box) {
    if (!effectPool) return;
    engine::Vec3 at = IndexToPosition(index);
    at.z = effect_depth;
    double_box ? effectPool->UseItemBoxAndBox(at) : effectPool->UseItemBox(at);
}

void MatchContainer::EffectItemUltimate(Index index, double activeTime) {
    if (!effectPool) return;
    engine::Vec3 at = IndexToPosition(index);
    at.z = effect_depth;
    // Started on its own, not awaited, so the blocks go off while the burst is showing.
    effectPool->start_routine(effectPool->ItemUltimate_C(at, activeTime));
}

void MatchContainer::EffectItemUltimateLine(Index from, Index to) {
    if (!effectPool) return;
    engine::Vec3 a = IndexToPosition(from);
    engine::Vec3 b = IndexToPosition(to);
    // Both ends get the same depth, so the line does not slant towards or away from the board.
    a.z = b.z = effect_depth;
    effectPool->UseItemUltimateLine(a, b);
}

}  // namespace match3
