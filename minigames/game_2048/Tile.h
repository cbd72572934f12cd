#pragma once
// Tile: one cell of the 2048 board. Its number is 0 for an empty cell, which shows nothing; any other
// value shows the coloured square of its style with the value on it.
#include "engine/object/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Tile : public engine::Component {
  public:
    bool mergedThisTurn = false;
    engine::Text* tileText = nullptr;
    engine::Image* tileImage = nullptr;
    // The cell's place on the board: row 0 is the top, column 0 the left.
    int indRow = 0;
    int indCol = 0;

    int Number() const { return number; }
    void Number(int value);

    void SetEmpty();
    void SetVisible();
    void ApplyStyle(int num);
    void ApplyStyleFromHolder(int index);
    // The new tile grows into its square; a merged one swells and settles.
    void PlayAppearAnimation();
    void PlayMergeAnimation();

  private:
    engine::Routine scale_from(float start);

    int number = 0;
    engine::RoutineHandle animation_;
};
