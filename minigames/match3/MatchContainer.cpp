// The board's set-up and geometry, the drag input, the swap and the end of the game.
#include "minigames/match3/MatchContainer.h"

#include <cmath>
#include <string>

#include "core/logo.h"
#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/frame/coin_calculate.h"
#include "minigames/frame/game_manager.h"
#include "minigames/match3/SoundController.h"
#include "minigames/play_windows/play_windows.h"

namespace match3 {

using engine::Ease;
using engine::Routine;
using engine::seconds;
using engine::tweens;
using engine::Vec3;

// Hands the sizes to the grid before InitBlocks builds on them, and names this board in
// Block::mContainer before the first block is made. The timer routine starts last, and it starts
// even when InitBlocks has refused the board.
void MatchContainer::start() {
    Block::mContainer = this;
    isMatchDone = true;
    if (no_touch_win) no_touch_win->set_active(false);
    grid.rows = rowSize;
    grid.columns = columnSize;
    grid.lay_out(game_object().size(), blockSize, blockSpacing);
    finder.useItems = useItems;
    InitBlocks();
    if (time_fill) time_fill->fill_amount = 1;
    start_routine(timer_ani());
}

void MatchContainer::on_destroy() {
    // Cleared only while it still names this board: if another board has started since, the
    // pointer is that board's and has to stay.
    if (Block::mContainer == this) Block::mContainer = nullptr;
}

// Both refusals return before grid.blocks is touched, so a refused board keeps an empty grid
// rather than a half-built one.
void MatchContainer::InitBlocks() {
    if (!holds_a_move(rowSize, columnSize)) {
        engine::log("error: match-3 board of " + std::to_string(rowSize) + " x " +
                    std::to_string(columnSize) + " cells refused: it needs three rows and three columns");
        return;
    }
    if (!block_template.build) {
        engine::log("error: match-3 board has no block template");
        return;
    }
    grid.blocks.assign(static_cast<size_t>(rowSize),
                       std::vector<Block*>(static_cast<size_t>(columnSize), nullptr));
    engine::Engine& engine = engine::current_engine();
    for (int row = 0; row < rowSize; ++row) {
        for (int column = 0; column < columnSize; ++column) {
            engine::GameObject& cell = engine.instantiate(block_template, &game_object());
            cell.set_name(std::to_string(row) + " " + std::to_string(column));
            cell.set_tag("Block");
            // The same spot for all blocks, not the position of their cells; where a block belongs
            // is recorded by SetIndex below.
            cell.set_local_position({-100, -100, 0});
            cell.set_local_scale(1);
            Block* block = cell.get_component<Block>();
            // A block's own index and its slot in grid.blocks must name the same cell: the swap
            // and the searches go from a block to its index and from an index back to a block.
            block->SetIndex(row, column);
            grid.blocks[static_cast<size_t>(row)][static_cast<size_t>(column)] = block;
        }
    }
}

// Drag input -------------------------------------------------------------------------------------------

void MatchContainer::on_begin_drag(engine::PointerEventData& event) {
    if (!event.hit || event.hit->tag() != "Block") return;
    drag.begin(event.hit->get_component<Block>());
}

void MatchContainer::on_drag(engine::PointerEventData& event) {
    // A true from pick starts the swap in the middle of the drag, without waiting for the pointer
    // to be released.
    if (drag.pick(event.delta, grid, dragSensitive)) DragComplete();
}

void MatchContainer::on_end_drag(engine::PointerEventData&) {
    DragComplete();
    // A pair refused while the board was held goes with its drag: kept, its second block would be
    // paired with wherever the next drag begins, which need not be its neighbour.
    drag.clear();
}

void MatchContainer::DragComplete() {
    // Returns before the clear, so a pair picked in Stop stays in drag and on_end_drag can offer
    // it once more.
    if (mState == State::Stop) return;
    // The routine gets its own copies of the two pointers, so clearing drag right after does not
    // disturb a swap that is already running.
    start_routine(DragComplete_C(drag.firstBlock, drag.secondBlock));
    drag.clear();
}

void MatchContainer::ContainerOn() {
    // Without this return a second call while On would start a second refill routine beside the
    // first.
    if (mState == State::On) return;
    mState = State::On;
    start_routine(UpdateBlockEmptyCheck_C());
}

void MatchContainer::ContainerStop(bool stopCondition) {
    if (stopCondition) {
        ++containerStopCount;
        mState = State::Stop;
    } else {
        // The count is tested before it drops. With two holders the first release finds 2 and
        // leaves Stop in place; the second finds 1 and sets On. It sets the state directly, so no
        // new refill routine is started here.
        if (containerStopCount == 1) mState = State::On;
        --containerStopCount;
    }
}

// The swap ---------------------------------------------------------------------------------------------

void MatchContainer::combo_step() {
    isMatchDone = false;
    SetCombo(scoring.next_combo());
}

Routine MatchContainer::DragComplete_C(Block* first, Block* second) {
    // A drag that ends without a full pair arrives here with a null block and stops. The idle
    // check also refuses a swap while a block is still busy.
    if (!first || !second || !CheckDragAble()) co_return;
    Block& a = *first;
    Block& b = *second;
    co_await BlockSwap_C(a, b);
    // Both results are stored first because isMatch also fills the match list: written as one ||
    // test, a run at the first block would leave the second block's run unlisted.
    const bool c = finder.isMatch(a);
    const bool d = finder.isMatch(b);
    const ItemCombineType e = MatchFinder::isMatch_ItemCombine(a, b);
    // An item combination goes before plain runs, so a swap that makes both fires the combination.
    if (e != ItemCombineType::None) {
        combo_step();
        // In Action the searches neither start from the two blocks nor list them while the
        // combination plays.
        a.SetState(Block::State::Action);
        b.SetState(Block::State::Action);
        co_await combination(e, a, b);
        for (Block* swapped : {&a, &b}) {
            // The shrink is not awaited: the block counts as Empty at once, while its picture is
            // still getting smaller.
            tweens(swapped->game_object()).scale(0, Constants::destroyNormalDuration, Ease::in_out_sine);
            swapped->SetState(Block::State::Empty);
            swapped->SetItem(ItemType::None);
        }
    } else if (c || d) {
        combo_step();
        DestroyBlockList(finder.matchList);
        if (soundController) soundController->PlayBeepDown();
    } else {
        // The indices were exchanged by the first swap, so the same call now carries both blocks
        // back.
        co_await BlockSwap_C(a, b);
    }
}

Routine MatchContainer::BlockSwap_C(Block& a, Block& b) {
    a.SetState(Block::State::Action);
    b.SetState(Block::State::Action);
    const Vec3 pa = IndexToPosition(a.index());
    const Vec3 pb = IndexToPosition(b.index());
    a.game_object().set_local_position(pa);
    b.game_object().set_local_position(pb);
    tweens(a.game_object()).move(pb, Constants::swapDuration, Ease::out_sine);
    tweens(b.game_object()).move(pa, Constants::swapDuration, Ease::out_sine);
    co_await seconds(Constants::swapDuration);
    // The wait and the tweens have equal lengths, so the end positions are set by hand instead of
    // relying on the tween having made its last step.
    a.game_object().set_local_position(pb);
    b.game_object().set_local_position(pa);
    grid.swap(a.index(), b.index());
    // Back to Idle before returning, because isMatch answers false for a block in Action and
    // DragComplete_C asks it next.
    a.SetState(Block::State::Idle);
    b.SetState(Block::State::Idle);
}

// The end ----------------------------------------------------------------------------------------------

void MatchContainer::game_over() {
    const int final_score = static_cast<int>(std::nearbyint(resValue));
    // Compared before the transaction overwrites the stored best; an equal score is not a new
    // best.
    const bool new_best = logo::game_matching < final_score;
    // The cast drops the fraction: 1000 points give 1.5 and so 1 raw coin, 600 give 0.9 and so
    // none.
    const int raw = static_cast<int>(static_cast<float>(final_score) * coins_per_point);
    const int coins = coin_calculate::coin_sum(raw, *result.level_bonus);
    logo::transaction([&] {
        if (new_best) logo::game_matching = final_score;
        game_manager::scrip->game_value("matching", coins, *result.coins, *result.video_btn, coin_sound,
                                        new_best);
    });
    result.headline->text = play_windows_kit::words("시간 끝!", "タイムアップ!", "Time up!");
    result.score->text = std::to_string(final_score);
    result.coins->text = std::to_string(coin_calculate::coin_sum(raw, *result.level_bonus));
    sound_script::PlayAudioClip(gameover_sound, gameover_sound.name(), "sound", 1, false);
    result.panel->set_active(true);
}

void MatchContainer::update() {
    if (scoring.lapses(engine::current_engine().clock().delta_time(), isMatchDone)) SetCombo(0);
    // Points that arrive during a count wait for it to end. If 0 to 300 is running and the score
    // reaches 500, the next count goes from 300 to 500. Setting preScore at once keeps the
    // following frames from starting the same count again.
    if (scoring.preScore != scoring.curScore && !isScoreChange && scoreLabel) {
        start_routine(ScoreChange_C(scoring.preScore, scoring.curScore));
        scoring.preScore = scoring.curScore;
    }
}

}  // namespace match3
