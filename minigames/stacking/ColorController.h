#pragma once
// ColorController: the blocks' and the background's colours drift through a shuffled copy of the
// palette, one palette step every six blocks; the background eases towards its goal colours each frame.
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Component.h"

struct ColorBP {
    engine::Color blockColor, TopColor, BottomColor;
};

class ColorController : public engine::Component {
  public:
    std::vector<ColorBP> colorPalette;
    std::vector<ColorBP> colors;
    float delta = 0.2f;
    float time = 0;
    int blockIndexFrom = 0, blockIndexTo = 1;
    float bgTransitionSpeed = 2;
    engine::Color bgTopColor{}, bgBottomColor{}, topBGTo{}, bottomBGTo{};
    int bgIndexFrom = 0, bgIndexTo = 1;

    void awake() override { colors = colorPalette; }
    void update() override;

    void Shuffle();
    void Reset();
    // The next block's colour; each read moves the palette on.
    engine::Color BlockColor();
};
