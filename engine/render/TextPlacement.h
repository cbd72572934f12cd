#pragma once
// Where a laid-out text block stands in its object's rectangle: the one rule the renderer draws by and
// the checks that measure what it draws.
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {

// 0 left, 1 centre, 2 right; 0 top, 1 middle, 2 bottom.
inline int horizontal_of(TextAlign alignment) { return static_cast<int>(alignment) % 3; }
inline int vertical_of(TextAlign alignment) { return static_cast<int>(alignment) / 3; }

// The block's left edge and top edge, in object units (y up), for a block of `box` aligned in the
// rectangle from `rect_min` to `rect_max`.
inline Vec2 aligned_block_corner(Vec2 rect_min, Vec2 rect_max, TextAlign alignment, Vec2 box) {
    const int h = horizontal_of(alignment), v = vertical_of(alignment);
    const float left = h == 0   ? rect_min.x
                       : h == 1 ? (rect_min.x + rect_max.x - box.x) / 2
                                : rect_max.x - box.x;
    const float top = v == 0   ? rect_max.y
                      : v == 1 ? (rect_min.y + rect_max.y + box.y) / 2
                               : rect_min.y + box.y;
    return {left, top};
}

}  // namespace engine
