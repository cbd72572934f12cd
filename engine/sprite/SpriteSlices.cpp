/*
 * Cuts a sprite into a 3 x 3 grid of sprites that share its texture and differ in rectangle and
 * native size.
 */
#include "engine/sprite/SpriteSlices.h"

#include <algorithm>
#include <memory>

namespace engine {

std::array<Sprite, 9> nine_parts(const Sprite& sprite, int border_x, int border_y) {
    std::array<Sprite, 9> parts;
    const SpriteData* whole = sprite.data();
    // Nine empty sprites come back here, and the divisions below never meet a zero size.
    if (!whole || whole->width <= 0 || whole->height <= 0) return parts;
    // Borders stop at half the size so that the cuts stay in order: width 30 with border 20 gives
    // cuts at 0, 15, 15 and 30, leaving a middle column of no width.
    border_x = std::clamp(border_x, 0, whole->width / 2);
    border_y = std::clamp(border_y, 0, whole->height / 2);
    const int xs[] = {0, border_x, whole->width - border_x, whole->width};
    const int ys[] = {0, border_y, whole->height - border_y, whole->height};
    const float to_canvas_x = whole->native_size.x / static_cast<float>(whole->width);
    const float to_canvas_y = whole->native_size.y / static_cast<float>(whole->height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Copying the whole keeps its name, atlas and pivot.
            auto part = std::make_shared<SpriteData>(*whole);
            part->x = whole->x + xs[column];
            part->y = whole->y + ys[row];
            part->width = xs[column + 1] - xs[column];
            part->height = ys[row + 1] - ys[row];
            part->native_size = {static_cast<float>(part->width) * to_canvas_x,
                                 static_cast<float>(part->height) * to_canvas_y};
            parts[static_cast<size_t>(row * 3 + column)] = Sprite(std::move(part));
        }
    }
    return parts;
}

}  // namespace engine
