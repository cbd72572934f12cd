#pragma once
// MatchContainer: the match-3 board and its game, a component of the board's rectangle. A time attack:
// the player drags a block onto a neighbour to swap the two; runs of three or more of one colour vanish
// and score, bigger matches leave item blocks behind, two items swapped together fire a combination,
// the board refills from above, and when the time bar has run out the shown score pays through the
// result frame (a coin per 666.7 points, the level bonus, game_value).
//
// The board owns its blocks: made once at set-up (named "row column", tagged "Block"), then only
// recoloured, moved and re-shown. Board state: Off until the game starts, On while it plays, Stop while
// an item sequence (counted in containerStopCount) or a reshuffle holds it: in Stop no swap starts and
// no refill runs. A pair chosen in Stop swaps if its drag ends after the hold, and is dropped with a
// drag that ends in it, so a swap only ever pairs a block with an edge neighbour. Every wait runs on scaled
// time, so the help and pause windows freeze the board.
//
// A fill draws each cell's colour again while it would finish a run of three with the pair to its left
// or the pair above it (the only cells this fill has drawn), so no run is left and two colours always
// remain; a whole fill without a possible move is drawn again, at most max_fills times, after which the
// board is laid out as a fixed pattern that holds a move. A board needs three rows and three columns:
// a smaller one is refused at set-up (an error line in the log, no blocks).
//
// The board is the scene's face: the fields its builder sets, the operations its blocks call, the drag
// handlers and the routines of the game, the swaps, the item combinations and the cascades. Each rule
// is an object it owns: the cells and their gravity (BoardGrid), the search for runs, items, areas and
// moves (MatchFinder), the points and the combo (Scoring) and the pair a drag picks (DragPair).
#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/object/Component.h"
#include "minigames/frame/ResultPanel.h"
#include "minigames/match3/Block.h"
#include "minigames/match3/BoardGrid.h"
#include "minigames/match3/DragPair.h"
#include "minigames/match3/MatchFinder.h"
#include "minigames/match3/MatchKit.h"
#include "minigames/match3/Scoring.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace match3 {

class EffectPool;
class SoundController;

class MatchContainer : public engine::Component,
                       public engine::BeginDragHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
  public:
    enum class State { On = 0, Off = 1, Stop = 2 };

    // Whole fills drawn before the fixed pattern is laid.
    int max_fills = 100;
    // Points of one raw coin, as a factor.
    static constexpr float coins_per_point = 0.0015f;
    // The drain of the time bar: this much every tenth of a second.
    static constexpr float time_step = 0.0012f;

    // Scene fields, set by the builder.
    minigame_frame::ResultPanel result;
    engine::GameObject* no_touch_win = nullptr;
    engine::Image* time_fill = nullptr;
    engine::Image* objRect = nullptr;  // the start cover
    engine::AudioClip gameover_sound, coin_sound;
    int rowSize = 7, columnSize = 7;
    engine::Prefab block_template;
    int blockSize = 35;
    int blockSpacing = 2;
    bool useItems = true;
    engine::Text* scoreLabel = nullptr;
    engine::Text* comboLabel = nullptr;
    EffectPool* effectPool = nullptr;
    SoundController* soundController = nullptr;
    float dragSensitive = 0.5f;

    State mState = State::Off;
    bool isMatchDone = true;
    int containerStopCount = 0;
    // Blocks falling now; the landing of the last one checks the board.
    int moveCount = 0;
    // The score shown as it counts up, and whether it is counting.
    float resValue = 0;
    bool isScoreChange = false;

    BoardGrid grid;
    MatchFinder finder{grid};
    Scoring scoring;
    DragPair drag;

    void start() override;
    void update() override;
    void on_destroy() override;

    // Set-up and geometry ------------------------------------------------------------------------
    void InitBlocks();
    engine::Vec3 IndexToPosition(Index index) const { return grid.position(index); }
    Block& at(int row, int column) const { return grid.at(row, column); }
    bool CheckDragAble() const { return grid.all_idle(); }

    // Drag input and the swap ---------------------------------------------------------------------
    void on_begin_drag(engine::PointerEventData& event) override;
    void on_drag(engine::PointerEventData& event) override;
    void on_end_drag(engine::PointerEventData& event) override;
    void DragComplete();
    void ContainerOn();
    // true holds the board (one more holder, Stop); false lets one holder go (On after the last).
    void ContainerStop(bool stopCondition);

    // Matches and items, as the blocks ask for them ----------------------------------------------------
    MatchType GetMatchType(int row, int column) const { return finder.GetMatchType(row, column); }
    // Destroy on every entry in order, then the list is emptied.
    void DestroyBlockList(std::vector<Block*>& list);
    std::vector<Block*> GetBlocksHorizontal(const Block& block, int size = 1) const {
        return finder.GetBlocksHorizontal(block, size);
    }
    std::vector<Block*> GetBlocksVertical(const Block& block, int size = 1) const {
        return finder.GetBlocksVertical(block, size);
    }
    std::vector<Block*> GetBlocksBox(const Block& block, int size) const {
        return finder.GetBlocksBox(block, size);
    }
    std::vector<Block*> GetBlocksUltimate(BlockType type) const { return finder.GetBlocksUltimate(type); }
    void AddScore(int basePoint) { scoring.AddScore(basePoint); }
    void SetCombo(int value);

    // Effects of the items, at their cells.
    void EffectItemHorizontal(Index index, int rows = 1);
    void EffectItemVertical(Index index, int columns = 1);
    void EffectItemBox(Index index, bool double_box = false);
    void EffectItemUltimate(Index index, double activeTime);
    void EffectItemUltimateLine(Index from, Index to);

    // Flow: fill, landing, reshuffle ---------------------------------------------------------------------
    void ResetGame();
    void ResetAllBlockPosition();
    void ResetAllBlockTypeRandom_R();
    void FinishedMoveEvent(Block& block);
    bool checkMatchPossible() const { return finder.checkMatchPossible(); }
    // Whether the fill rules accept this size of board.
    static bool holds_a_move(int rows, int columns) { return rows >= 3 && columns >= 3; }

  private:
    engine::Routine timer_ani();
    engine::Routine DragComplete_C(Block* a, Block* b);
    engine::Routine BlockSwap_C(Block& a, Block& b);
    engine::Routine UpdateBlockEmptyCheck_C();
    engine::Routine ResetAllBlockCannotMatch_C();
    engine::Routine ScoreChange_C(int preValue, int currentValue);
    // The combination's sequence, run by the swap.
    engine::Routine combination(ItemCombineType kind, Block& a, Block& b);
    engine::Routine ultimate_sweep(Block& item_block, BlockType colour, bool boxes);
    engine::Routine ultimate_all(Block& a);
    engine::Routine ultimate_colour(Block& item_block, BlockType colour);
    void combo_step();
    void ResetAllBlockItemType();
    void ResetAllBlockState();
    void AllBlockOn();
    void AllBlockOff();
    void game_over();
};

}  // namespace match3
