/*
 * A fixed table of tile looks and a lookup that turns a tile value into its row number, which then
 * serves as the index into the table.
 */
#include "minigames/game_2048/TileStyleHolder.h"

namespace {

// Scales channels of 0 to 255 to the engine's 0 to 1, fully opaque: 51 becomes 0.2.
engine::Color rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1};
}

// These two stand before the table because it copies them, and globals in one file are initialised
// in order.
const engine::Color ink = rgb(91, 61, 51);
const engine::Color cream = rgb(255, 250, 240);

}  // namespace

const std::array<TileStyle, 12> TileStyleHolder::TileStyles{{
    {2, rgb(255, 246, 226), ink},
    {4, rgb(255, 232, 204), ink},
    {8, rgb(255, 214, 220), ink},
    {16, rgb(255, 186, 198), ink},
    {32, rgb(255, 156, 178), ink},
    {64, rgb(255, 126, 152), cream},
    {128, rgb(255, 233, 168), ink},
    {256, rgb(255, 217, 102), ink},
    {512, rgb(210, 240, 220), ink},
    {1024, rgb(150, 212, 176), ink},
    {2048, rgb(207, 227, 247), ink},
    {4096, rgb(140, 180, 230), cream},
}};

// The row's position is the result, so reordering the table changes it: 8 gives 2, while 0 and
// 8192 give none.
std::optional<int> TileStyleHolder::index_of(int number) {
    for (int k = 0; k < static_cast<int>(TileStyles.size()); ++k) {
        if (TileStyles[static_cast<size_t>(k)].Number == number) return k;
    }
    return std::nullopt;
}
