// The flow of a game around the swaps: the game sequence and its time bar, the fill that starts without
// a run and with a move, the gravity's loop, the landing check of cascades, the reshuffle of a board
// without a move, and the score display that counts up.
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

constexpr float start_cover_seconds = 0.75f;

}  // namespace

// The game sequence ------------------------------------------------------------------------------------

Routine MatchContainer::timer_ani() {
    // The board is reset only after this short wait, while objRect may still cover it. The cover
    // then fades for 0.75 s and is switched off before the time bar starts to run.
    co_await seconds(0.1);
    ResetGame();
    if (soundController) soundController->PlayStartButton();
    if (objRect) {
        tweens(objRect->game_object()).colour({1, 1, 1, 1}, start_cover_seconds, Ease::out_quad);
        tweens(objRect->game_object()).alpha(0, start_cover_seconds, Ease::in_out_sine);
    }
    co_await seconds(start_cover_seconds);
    if (objRect) objRect->game_object().set_active(false);
    // The bar loses time_step every 0.1 s and is held at 0, which ends the loop. A bar at 1 with a
    // step of 0.25 empties in four rounds, about 0.4 s.
    while (time_fill && time_fill->fill_amount > 0) {
        time_fill->fill_amount = std::max(0.0f, time_fill->fill_amount - time_step);
        co_await seconds(0.1);
    }
    // Time is up, but blocks may still be falling. The game ends only once isMatchDone holds,
    // which FinishedMoveEvent sets when the last landing leaves no run.
    if (no_touch_win) no_touch_win->set_active(true);
    while (!isMatchDone) co_await seconds(0.01);
    co_await seconds(0.1);
    game_over();
}

void MatchContainer::ResetGame() {
    scoring.curScore = 0;
    ResetAllBlockPosition();
    ResetAllBlockTypeRandom_R();
    ResetAllBlockItemType();
    ResetAllBlockState();
    ContainerOn();
    AllBlockOn();
}

void MatchContainer::ResetAllBlockPosition() {
    for (int row = 0; row < static_cast<int>(grid.blocks.size()); ++row) {
        for (int column = 0; column < grid.columns; ++column)
            at(row, column).SetIndexAndPosition(row, column);
    }
}

// The fill ---------------------------------------------------------------------------------------------

void MatchContainer::ResetAllBlockTypeRandom_R() {
    // Without blocks the fallback below would index into an empty grid.
    if (grid.blocks.empty()) return;
    for (int fill = 0; fill < max_fills; ++fill) {
        // Each cell is redrawn until it completes no run. A fill that then offers no move is
        // thrown away whole, and after max_fills of these the fixed tile ends the search.
        grid.each([this](Block& block) {
            do {
                block.SetRandomType();
            } while (finder.CheckMatchForReset(block));
        });
        if (checkMatchPossible()) return;
    }
    grid.lay_fallback_pattern();
}

void MatchContainer::ResetAllBlockItemType() {
    grid.each([](Block& block) { block.SetItem(ItemType::None); });
}

void MatchContainer::ResetAllBlockState() {
    grid.each([](Block& block) { block.SetState(Block::State::Idle); });
}

void MatchContainer::AllBlockOn() {
    grid.each([](Block& block) { block.SetOn(); });
}

void MatchContainer::AllBlockOff() {
    grid.each([](Block& block) { block.start_routine(block.OffAnimationProcess()); });
}

// Gravity ----------------------------------------------------------------------------------------------

Routine MatchContainer::UpdateBlockEmptyCheck_C() {
    // Runs for as long as the routine lives, one gravity pass a frame. The wait for the next frame
    // hands control back, so the loop never blocks the game.
    for (;;) {
        // A held board keeps its emptied cells empty until the last holder lets go.
        while (mState == State::Stop) co_await seconds(0.02);
        grid.fall_into_empty();
        co_await engine::next_frame();
    }
}

// Landings add their runs to the shared matchList, and only the one that brings moveCount to 0
// acts on them. With three blocks falling, the first two return at counts 2 and 1 and the third
// destroys everything found.
void MatchContainer::FinishedMoveEvent(Block& block) {
    finder.SetMatchList(block);
    if (--moveCount != 0) return;
    // Counted before the destroy, because DestroyBlockList leaves the list empty.
    const size_t found = finder.matchList.size();
    DestroyBlockList(finder.matchList);
    if (found > 0) {
        if (soundController) soundController->PlayBeepDown();
        return;
    }
    // Reached only when nothing matched. After a match the refill falls and lands here again,
    // which is how a cascade goes on.
    if (!checkMatchPossible()) start_routine(ResetAllBlockCannotMatch_C());
    isMatchDone = true;
}

// The reshuffle ----------------------------------------------------------------------------------------

Routine MatchContainer::ResetAllBlockCannotMatch_C() {
    // Stop keeps gravity waiting during the reshuffle.
    mState = State::Stop;
    ResetAllBlockPosition();
    AllBlockOff();
    // As long as the blocks' shrink, so the colours change while they are out of view.
    co_await seconds(1);
    ResetAllBlockTypeRandom_R();
    AllBlockOn();
    mState = State::On;
}

// The score display ------------------------------------------------------------------------------------

Routine MatchContainer::ScoreChange_C(int preValue, int currentValue) {
    isScoreChange = true;
    // The share runs over the distance between the scores: from 100 to 160, a share of 0.5 shows
    // 130. Awaiting the count here keeps the captured parameters alive while it runs.
    co_await step_count(
        [&](float share) {
            resValue = static_cast<float>(preValue) + static_cast<float>(currentValue - preValue) * share;
            scoreLabel->text = std::to_string(static_cast<long long>(std::nearbyint(resValue)));
        },
        0.02);
    isScoreChange = false;
}

}  // namespace match3
