#pragma once
// A sprite cut into nine parts by a border at each side, for drawing a frame whose corners keep their
// size while its edges and middle stretch.
#include <array>

#include "engine/sprite/Sprite.h"

namespace engine {

// The parts row by row from the top left: corner, top edge, corner, left edge, middle, right edge,
// corner, bottom edge, corner. `border_x` and `border_y` are pixels of the sprite's texture, at most half
// its width and height. Each part's native size is its share of the sprite's.
std::array<Sprite, 9> nine_parts(const Sprite& sprite, int border_x, int border_y);

}  // namespace engine
