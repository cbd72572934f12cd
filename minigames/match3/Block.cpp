/*
 * Runs a single block of the match-three board as a small state machine whose timed steps are
 * routines. A move goes from Idle to Move and back; a destruction goes through Action and ends in
 * Empty, or in Idle when the block is to return as an item. Item blocks ask the board which others
 * they take and have those destroyed too, so one destruction can set off a chain. Points go to the
 * board by _destroyType, which an item stamps on the blocks it takes in a line or box.
 */
#include "minigames/match3/Block.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "minigames/match3/MatchContainer.h"
#include "minigames/match3/SoundController.h"

namespace match3 {

using engine::Ease;
using engine::Routine;
using engine::seconds;
using engine::tweens;

// Sprite 0 serves the ultimate item in every colour. The rest lie in groups of four per colour:
// type value 2 with item value 1 gives 1 + 8 + 1 = 10.
int sprite_index(BlockType type, ItemType item) {
    if (item == ItemType::Ultimate) return 0;
    return 1 + 4 * static_cast<int>(type) + static_cast<int>(item);
}

void Block::awake() {
    if (!mContainer) mContainer = game_object().get_component_in_parent<MatchContainer>();
    if (!mImage) mImage = get_component<engine::Image>();
}

void Block::SetType(BlockType type) {
    _type = type;
    SetImageProcess();
}

void Block::SetItem(ItemType item) {
    _item = item;
    SetImageProcess();
}

void Block::SetImageProcess() {
    const int index = sprite_index(_type, _item);
    // With no image, or a sprite list too short for the index, the old picture stays.
    if (mImage && index >= 0 && index < static_cast<int>(blockSprites.size()))
        mImage->sprite = blockSprites[static_cast<size_t>(index)];
}

void Block::SetRandomType() {
    SetType(static_cast<BlockType>(engine::game_random().range_int(0, colour_count)));
}

// Puts the block at a cell at once, ending tweens that would still pull it elsewhere. _index is
// left as it was; SetIndexAndPosition is the one that changes it.
void Block::SetPosition(int row, int column) {
    tweens(game_object()).kill_all();
    game_object().set_local_position(mContainer->IndexToPosition({row, column}));
    game_object().set_local_scale(1);
}

void Block::SetIndexAndPosition(int row, int column) {
    _index = {row, column};
    game_object().set_local_position(mContainer->IndexToPosition(_index));
}

Routine Block::Move_C(Index index) {
    // A second move during a running one is dropped before it touches moveCount, so each raise of
    // the count is paired with one FinishedMoveEvent. The state is Idle again by the time the
    // board gets that event.
    if (_state == State::Move) co_return;
    _state = State::Move;
    ++mContainer->moveCount;
    const engine::Vec3 to = mContainer->IndexToPosition(index);
    tweens(game_object()).move(to, Constants::moveDuration, Ease::out_bounce);
    co_await seconds(Constants::moveDuration);
    game_object().set_local_position(to);
    game_object().set_local_scale(1);
    _state = State::Idle;
    mContainer->FinishedMoveEvent(*this);
}

bool Block::Destroy() {
    // Refusing a block already in Action is what ends chains: two items in the same row take each
    // other, and without this each would start the other again without end.
    if (_state == State::Empty || _state == State::Action) return false;
    start_routine(_item != ItemType::None ? DestroyItem_C() : DestroyNormal_C());
    return true;
}

void Block::DestroyProcess() {
    tweens(game_object()).scale(0, Constants::destroyNormalDuration, Ease::in_out_sine);
    // The points follow the cause, not the block's own item, so a plain block caught by a
    // horizontal item scores the line value.
    switch (_destroyType) {
        case DestroyType::Normal:
            mContainer->AddScore(Constants::destroyScoreNormal);
            break;
        case DestroyType::Horizontal:
        case DestroyType::Vertical:
            mContainer->AddScore(Constants::destroyScoreVerticalAndHorizontal);
            break;
        case DestroyType::Box:
            mContainer->AddScore(Constants::destroyScoreBox);
            break;
        case DestroyType::Ultimate:
            mContainer->AddScore(Constants::destroyScoreUltimate);
            break;
    }
}

Routine Block::DestroyNormal_C() {
    _state = State::Action;
    DestroyProcess();
    co_await seconds(Constants::destroyNormalDuration);
    co_await AfterDestroy();
}

Routine Block::DestroyItem_C() {
    _state = State::Action;
    MatchContainer& board = *mContainer;
    if (_item == ItemType::Ultimate) {
        // Must be paired with the ContainerStop(false) after the last wait; an early exit between
        // them would leave the board stopped.
        board.ContainerStop(true);
        _destroyType = DestroyType::Ultimate;
        std::vector<Block*> taken = board.GetBlocksUltimate(_type);
        // The effect's length matches the waits below: with 10 blocks taken, ten ticks and then
        // the block's own destroyNormalDuration.
        board.EffectItemUltimate(_index,
                                 static_cast<double>(taken.size()) * Constants::destroyUltimateItemTick +
                                     Constants::destroyNormalDuration);
        for (Block* other : taken) {
            // These blocks get no stamp, unlike those of the other items. The line, beep and tick
            // follow even when Destroy refuses.
            other->Destroy();
            board.EffectItemUltimateLine(_index, other->index());
            if (board.soundController) board.soundController->PlayBeep();
            co_await seconds(Constants::destroyUltimateItemTick);
        }
        DestroyProcess();
        co_await seconds(Constants::destroyNormalDuration);
        board.ContainerStop(false);
    } else {
        std::vector<Block*> taken;
        DestroyType cause = DestroyType::Normal;
        if (_item == ItemType::Horizontal) {
            taken = board.GetBlocksHorizontal(*this);
            cause = DestroyType::Horizontal;
            board.EffectItemHorizontal(_index);
        } else if (_item == ItemType::Vertical) {
            taken = board.GetBlocksVertical(*this);
            cause = DestroyType::Vertical;
            board.EffectItemVertical(_index);
        } else {
            taken = board.GetBlocksBox(*this, 3);
            cause = DestroyType::Box;
            board.EffectItemBox(_index);
        }
        // An empty cell keeps no stamp: its next block would score by it.
        for (Block* other : taken) {
            if (other->state() != State::Empty) other->SetDestroyType(cause);
        }
        // Set after the stamping loop, so a cause already put on this block gives way to its own
        // item's.
        _destroyType = cause;
        board.DestroyBlockList(taken);
        DestroyProcess();
        if (board.soundController) board.soundController->PlayCrack();
        co_await seconds(Constants::destroyNormalDuration);
    }
    co_await AfterDestroy();
}

Routine Block::AfterDestroy() {
    // A block chosen to become an item returns in the same cell and keeps its colour. It is Idle
    // before it has grown back, so Destroy accepts it during that wait. Clearing _afterDestroyItem
    // makes the change happen once; the next destruction empties the cell.
    if (_afterDestroyItem != ItemType::None) {
        if (mContainer->soundController) mContainer->soundController->PlayDribble();
        _state = State::Idle;
        SetItem(_afterDestroyItem);
        _afterDestroyItem = ItemType::None;
        _destroyType = DestroyType::Normal;
        game_object().set_local_scale(0);
        tweens(game_object()).scale(1, Constants::changeToItemBlockDuration, Ease::in_out_sine);
        co_await seconds(Constants::changeToItemBlockDuration);
    } else {
        _state = State::Empty;
        SetItem(ItemType::None);
        _destroyType = DestroyType::Normal;
    }
}

void Block::SetOn() {
    if (!game_object().active_self()) game_object().set_active(true);
    start_routine(OnAnimationProcess());
}

Routine Block::OnAnimationProcess() {
    // Action keeps Destroy from taking the block while it grows in.
    _state = State::Action;
    game_object().set_local_scale(0);
    tweens(game_object()).scale(1, Constants::blocksOnDuration, Ease::out_back);
    co_await seconds(Constants::blocksOnDuration);
    game_object().set_local_scale(1);
    _state = State::Idle;
}

// Ends with the state still Action, so Destroy goes on refusing the hidden block until another
// step, such as OnAnimationProcess, changes the state.
Routine Block::OffAnimationProcess() {
    _state = State::Action;
    tweens(game_object()).scale(0, Constants::blocksOnDuration, Ease::in_out_sine);
    co_await seconds(Constants::blocksOnDuration);
    game_object().set_local_scale(0);
}

}  // namespace match3
