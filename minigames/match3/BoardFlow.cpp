// The flow of a game around the swaps: the game sequence and its time bar, the fill that starts without
// a run and with a move, the gravity that refills emptied cells, the landing check of cascades, the
// reshuffle of a board without a move, and the score display that counts up.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/match3/MatchContainer.h"
#include "minigames/match3/SoundController.h"
#include "minigames/match3/StepCount.h"

namespace match3 {

using engine::Ease;
using engine::Routine;
using engine::seconds;
using engine::tweens;

namespace {

// A tile of colours that repeats without a run of three and holds a move on every board of three rows
// and three columns or more; the fill's last resort.
constexpr std::array<std::array<int, 4>, 4> fallback_tile{
    {{2, 1, 1, 3}, {2, 0, 3, 0}, {1, 2, 0, 2}, {3, 1, 2, 2}}};

constexpr float start_cover_seconds = 0.75f;

}  // namespace

// The game sequence ------------------------------------------------------------------------------------

Routine MatchContainer::timer_ani() {
    co_await seconds(0.1);
    ResetGame();
    if (soundController) soundController->PlayStartButton();
    if (objRect) {
        tweens(objRect->game_object()).colour({1, 1, 1, 1}, start_cover_seconds, Ease::out_quad);
        tweens(objRect->game_object()).alpha(0, start_cover_seconds, Ease::in_out_sine);
    }
    co_await seconds(start_cover_seconds);
    if (objRect) objRect->game_object().set_active(false);
    while (time_fill && time_fill->fill_amount > 0) {
        time_fill->fill_amount = std::max(0.0f, time_fill->fill_amount - time_step);
        co_await seconds(0.1);
    }
    if (no_touch_win) no_touch_win->set_active(true);
    while (!isMatchDone) co_await seconds(0.01);
    co_await seconds(0.1);
    game_over();
}

void MatchContainer::ResetGame() {
    curScore = 0;
    ResetAllBlockPosition();
    ResetAllBlockTypeRandom_R();
    ResetAllBlockItemType();
    ResetAllBlockState();
    ContainerOn();
    AllBlockOn();
}

void MatchContainer::ResetAllBlockPosition() {
    for (int row = 0; row < static_cast<int>(blocks.size()); ++row) {
        for (int column = 0; column < columnSize; ++column) at(row, column).SetIndexAndPosition(row, column);
    }
}

// The fill ---------------------------------------------------------------------------------------------

bool MatchContainer::CheckMatchForReset(const Block& block) const {
    const Index i = block.index();
    const BlockType colour = block.type();
    const bool left =
        i.column >= 2 && at(i.row, i.column - 1).type() == colour && at(i.row, i.column - 2).type() == colour;
    const bool above =
        i.row >= 2 && at(i.row - 1, i.column).type() == colour && at(i.row - 2, i.column).type() == colour;
    return left || above;
}

void MatchContainer::ResetAllBlockTypeRandom_R() {
    if (blocks.empty()) return;
    for (int fill = 0; fill < max_fills; ++fill) {
        for (auto& row : blocks) {
            for (Block* block : row) {
                do {
                    block->SetRandomType();
                } while (CheckMatchForReset(*block));
            }
        }
        if (checkMatchPossible()) return;
    }
    fill_pattern();
}

void MatchContainer::fill_pattern() {
    for (int row = 0; row < rowSize; ++row) {
        for (int column = 0; column < columnSize; ++column)
            at(row, column).SetType(static_cast<BlockType>(fallback_tile[row % 4][column % 4]));
    }
}

void MatchContainer::ResetAllBlockItemType() {
    for (auto& row : blocks) {
        for (Block* block : row) block->SetItem(ItemType::None);
    }
}

void MatchContainer::ResetAllBlockState() {
    for (auto& row : blocks) {
        for (Block* block : row) block->SetState(Block::State::Idle);
    }
}

void MatchContainer::AllBlockOn() {
    for (auto& row : blocks) {
        for (Block* block : row) block->SetOn();
    }
}

void MatchContainer::AllBlockOff() {
    for (auto& row : blocks) {
        for (Block* block : row) block->start_routine(block->OffAnimationProcess());
    }
}

// Gravity ----------------------------------------------------------------------------------------------

Routine MatchContainer::UpdateBlockEmptyCheck_C() {
    for (;;) {
        // A held board keeps its emptied cells empty until the last holder lets go.
        while (mState == State::Stop) co_await seconds(0.02);
        BlocksPositionDown();
        co_await engine::next_frame();
    }
}

void MatchContainer::BlocksPositionDown() {
    for (int column = columnSize - 1; column >= 0 && !blocks.empty(); --column) {
        std::vector<Block*> empty;
        for (int row = 0; row < rowSize; ++row) {
            if (at(row, column).state() == Block::State::Empty) empty.push_back(&at(row, column));
        }
        if (empty.empty()) continue;
        for (size_t i = 0; i < empty.size(); ++i) {
            empty[i]->SetPosition(-static_cast<int>(i) - 1, column);
            empty[i]->SetRandomType();
        }
        for (int row = rowSize - 1; row >= 0; --row) BlockIndexDown_R(at(row, column));
        for (int row = 0; row < rowSize; ++row) {
            Block& block = at(row, column);
            block.start_routine(block.Move_C({row, column}));
        }
    }
}

void MatchContainer::BlockIndexDown_R(Block& block) {
    for (Index i = block.index();
         on_board(i.row + 1, i.column) && at(i.row + 1, i.column).state() == Block::State::Empty;
         i = block.index())
        BlockSwap(i.row, i.column, i.row + 1, i.column);
}

void MatchContainer::FinishedMoveEvent(Block& block) {
    SetMatchList(block);
    if (--moveCount != 0) return;
    const size_t found = matchList.size();
    DestroyBlockList(matchList);
    if (found > 0) {
        if (soundController) soundController->PlayBeepDown();
        return;
    }
    if (!checkMatchPossible()) start_routine(ResetAllBlockCannotMatch_C());
    isMatchDone = true;
}

// Possible moves ---------------------------------------------------------------------------------------

bool MatchContainer::checkMatchPossible() const {
    for (int row = 0; row < static_cast<int>(blocks.size()); ++row) {
        for (int column = 0; column < columnSize; ++column) {
            if (isMatchPossible(row, column, at(row, column).type())) return true;
        }
    }
    return false;
}

bool MatchContainer::isMatchPossible(int row, int column, BlockType type) const {
    const bool up = possible_at(row - 1, column, -1, 0, type);
    const bool down = possible_at(row + 1, column, 1, 0, type);
    const bool left = possible_at(row, column - 1, 0, -1, type);
    const bool right = possible_at(row, column + 1, 0, 1, type);
    return up || down || left || right;
}

// A block of colour `type` moved onto (row, column) along (d_row, d_column): a run beyond it, or one
// across it.
bool MatchContainer::possible_at(int row, int column, int d_row, int d_column, BlockType type) const {
    if (!on_board(row, column)) return false;
    const int beyond = count_run(row, column, d_row, d_column, type);
    const int across =
        count_run(row, column, d_column, d_row, type) + count_run(row, column, -d_column, -d_row, type);
    return beyond + 1 >= Constants::minimumMatch || across + 1 >= Constants::minimumMatch;
}

Routine MatchContainer::ResetAllBlockCannotMatch_C() {
    mState = State::Stop;
    ResetAllBlockPosition();
    AllBlockOff();
    co_await seconds(1);
    ResetAllBlockTypeRandom_R();
    AllBlockOn();
    mState = State::On;
}

// The score display ------------------------------------------------------------------------------------

Routine MatchContainer::ScoreChange_C(int preValue, int currentValue) {
    isScoreChange = true;
    co_await step_count(
        [&](float share) {
            resValue = static_cast<float>(preValue) + static_cast<float>(currentValue - preValue) * share;
            scoreLabel->text = std::to_string(static_cast<long long>(std::nearbyint(resValue)));
        },
        0.02);
    isScoreChange = false;
}

}  // namespace match3
