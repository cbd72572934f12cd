/*
 * Shows one cell: Number sets value, look and visibility together, and the two animations share
 * one routine handle and scale the picture.
 */
#include "minigames/game_2048/Tile.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/game_2048/TileStyleHolder.h"

namespace {

constexpr int animation_steps = 6;

}  // namespace

void Tile::Number(int value) {
    number = value;
    if (value == 0) {
        SetEmpty();
    } else {
        ApplyStyle(value);
        SetVisible();
    }
}

void Tile::SetEmpty() {
    // The old text and colour stay behind, hidden, until the next value.
    if (tileImage) tileImage->set_enabled(false);
    if (tileText) tileText->set_enabled(false);
}

void Tile::SetVisible() {
    if (tileImage) tileImage->set_enabled(true);
    if (tileText) tileText->set_enabled(true);
}

void Tile::ApplyStyle(int num) {
    if (auto index = TileStyleHolder::index_of(num)) {
        ApplyStyleFromHolder(*index);
    } else {
        engine::log("Check the numbers that you pass to ApplyStyle!");
    }
}

void Tile::ApplyStyleFromHolder(int index) {
    const TileStyle& style = TileStyleHolder::TileStyles[static_cast<size_t>(index)];
    if (tileText) {
        tileText->text = std::to_string(style.Number);
        tileText->color = style.TextColor;
        // Longer numbers get smaller type: up to 64 at size 96, 128 to 512 at 80, 1024 and above
        // at 64.
        tileText->font_size = style.Number >= 1024 ? 64 : style.Number >= 128 ? 80 : 96;
    }
    if (tileImage) tileImage->color = style.TileColor;
}

void Tile::PlayAppearAnimation() {
    // Stops the running animation first, or two routines would set the scale by turns.
    animation_.stop();
    animation_ = start_routine(scale_from(0.4f));
}

void Tile::PlayMergeAnimation() {
    animation_.stop();
    animation_ = start_routine(scale_from(1.2f));
}

engine::Routine Tile::scale_from(float start) {
    engine::GameObject& square = tileImage ? tileImage->game_object() : game_object();
    for (int step = 0; step <= animation_steps; ++step) {
        // Steps 0 to 6 include both ends: from 0.4 the scale passes 0.7 at step 3 and ends at 1;
        // from 1.2 it passes 1.1.
        const float scale = start + (1.0f - start) * static_cast<float>(step) / animation_steps;
        square.set_local_scale({scale, scale, 1});
        co_await engine::seconds(0.01);
    }
}
