#pragma once
// TileStyleHolder: the look of each tile value, 2 to 4096: its label and the colours of the square and
// of the label. The squares climb the house pastels from cream through blush and butter to mint and
// sky; the label is the room's ink until the squares grow deep enough for cream.
#include <array>
#include <optional>

#include "engine/core/Math.h"

struct TileStyle {
    int Number = 0;
    engine::Color TileColor;
    engine::Color TextColor;
};

class TileStyleHolder {
  public:
    static const std::array<TileStyle, 12> TileStyles;

    // The style index of a tile value (2 is 0, 4096 is 11); none for any other value.
    static std::optional<int> index_of(int number);
};
