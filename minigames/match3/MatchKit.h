#pragma once
// The match-3 puzzle's shared values: a board cell's index, the kinds of colour, item, match, destroy
// and item combination, and the fixed numbers every part of the puzzle plays by.
//
// Row 0 is the top row and rows grow downwards; column 0 is the left column. Rows above the board are
// negative: new blocks wait there before they fall.
namespace match3 {

struct Index {
    int row = 0;
    int column = 0;
    bool operator==(const Index&) const = default;
};

enum class BlockType { Red = 0, Green = 1, Blue = 2, Yellow = 3 };
inline constexpr int colour_count = 4;

// Ranked in this order: a search hands out an item only above the best it gave so far.
enum class ItemType { None = 0, Horizontal = 1, Vertical = 2, Box = 3, Ultimate = 4 };

enum class MatchType {
    None = 0,
    Match3Horizontal = 1,
    Match3Vertical = 2,
    Match4Horizontal = 3,
    Match4Vertical = 4,
    MatchBoth = 5,
    Match5 = 6
};

// What destroyed a block, which decides its points.
enum class DestroyType { Normal = 0, Horizontal = 1, Vertical = 2, Box = 3, Ultimate = 4 };

enum class ItemCombineType {
    None = 0,
    Both = 1,
    BoxAndBoth = 2,
    BoxAndBox = 3,
    Ultimate = 4,
    UltimateAndBoth = 5,
    UltimateAndBox = 6,
    UltimateAndUltimate = 7
};

namespace Constants {
inline constexpr int minimumMatch = 3;
inline constexpr double destroyNormalDuration = 0.3;
inline constexpr double destroyUltimateItemTick = 0.1;
inline constexpr double changeToItemBlockDuration = 0.2;
inline constexpr double moveDuration = 0.3;
inline constexpr double swapDuration = 0.2;
inline constexpr double blocksOnDuration = 1.0;
inline constexpr int destroyScoreNormal = 100;
inline constexpr int destroyScoreVerticalAndHorizontal = 110;
inline constexpr int destroyScoreBox = 120;
inline constexpr int destroyScoreUltimate = 500;
inline constexpr float comboCheckMaxTime = 1.3f;
inline constexpr float comboFactor = 0.1f;
}  // namespace Constants

}  // namespace match3
