#pragma once
// Block: one cell of the match-3 board, a component of a cell object with its image. It keeps the
// cell's colour, item, state and index, shows the sprite of its colour and item, and runs its own
// animated steps: the fall to a cell, the destroy with its points, the change into an item, and the
// show and hide of the whole board. The board decides when they run; the block reports each landing
// back to the board.
//
// States: Empty (destroyed, waiting for the refill), Idle (at rest; swappable while the whole board is
// Idle), Move (falling), Action (swapping, being destroyed, growing into an item, showing or hiding).
// Destroy is refused for an Empty block and one in Action, so a block hit twice scores once.
#include <array>

#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/sprite/Sprite.h"
#include "minigames/match3/MatchKit.h"

namespace engine {
class Image;
}

namespace match3 {

class MatchContainer;

class Block : public engine::Component {
  public:
    enum class State { Empty = 0, Idle = 1, Move = 2, Action = 3 };

    // 0 the Ultimate item of every colour; then per colour (Red, Green, Blue, Yellow) its plain block and
    // its Horizontal, Vertical and Box items: sprite 1 + 4 x colour + item.
    std::array<engine::Sprite, 17> blockSprites;
    engine::Image* mImage = nullptr;
    // The live board every block reports to (the board sets and clears it).
    static inline MatchContainer* mContainer = nullptr;

    Index index() const { return _index; }
    State state() const { return _state; }
    BlockType type() const { return _type; }
    ItemType item() const { return _item; }
    ItemType afterDestroyItem() const { return _afterDestroyItem; }
    DestroyType destroyType() const { return _destroyType; }

    void awake() override;

    void SetState(State state) { _state = state; }
    void SetAfterDestroyItem(ItemType item) { _afterDestroyItem = item; }
    void SetDestroyType(DestroyType type) { _destroyType = type; }
    void SetIndex(int row, int column) { _index = {row, column}; }
    void SetType(BlockType type);
    void SetItem(ItemType item);
    void SetImageProcess();
    // A uniform draw of the four colours.
    void SetRandomType();
    // Stands at the board position of (row, column), rows above the board included, at scale 1; its
    // index stays. A shrink still running from its destroy ends here.
    void SetPosition(int row, int column);
    void SetIndexAndPosition(int row, int column);

    // The fall to `index`: refused while the block already falls (that fall goes on); otherwise it
    // counts in the board's falling blocks, bounces down in 0.3 s and reports its landing.
    engine::Routine Move_C(Index index);
    // False for a block that is Empty or in Action; otherwise starts its destroy (its item's effect
    // first, when it carries one) and returns true.
    bool Destroy();
    // The destroy animation and points: a shrink to nothing in 0.3 s while the board adds the points of
    // its destroyType.
    void DestroyProcess();
    // Grows into view in 1 s, then Idle.
    void SetOn();
    // Shrinks out of view in 1 s and stays in Action until the next show.
    engine::Routine OffAnimationProcess();

  private:
    engine::Routine DestroyNormal_C();
    engine::Routine DestroyItem_C();
    engine::Routine OnAnimationProcess();
    // The end of every destroy: growing back as the item it was given, or Empty.
    engine::Routine AfterDestroy();

    Index _index;
    State _state = State::Empty;
    BlockType _type = BlockType::Red;
    ItemType _item = ItemType::None;
    ItemType _afterDestroyItem = ItemType::None;
    DestroyType _destroyType = DestroyType::Normal;
};

// The sprite of a colour and item: 0 for any Ultimate item, otherwise 1 + 4 x colour + item.
int sprite_index(BlockType type, ItemType item);

}  // namespace match3
