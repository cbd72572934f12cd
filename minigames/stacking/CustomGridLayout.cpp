/*
 * Checks the settings in start, then runs a routine that sizes and places the children from the
 * container's width. Positions count from the container's middle, so a new height would shift the
 * cells against the top edge, and a second pass moves them back. The child list is taken once and
 * serves both passes.
 */
#include "minigames/stacking/CustomGridLayout.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

void CustomGridLayout::start() {
    // lay_out divides by the column count, so it must be positive.
    if (coloumns <= 0) {
        engine::log("error: Number of coloums in zero or invalid");
        return;
    }
    if (spacing < 0 || padding < 0) {
        engine::log("error: Invalid spacing/padding");
        return;
    }
    start_routine(lay_out());
}

engine::Routine CustomGridLayout::lay_out() {
    co_await engine::seconds(0.1);
    engine::GameObject& container = game_object();
    const engine::Vec2 size = container.size();
    // Width 120 with 3 columns, padding 5 and spacing 10 leaves 90, so each cell is 30.
    const float cell =
        (size.x - (2 * padding + spacing * static_cast<float>(coloumns - 1))) / static_cast<float>(coloumns);
    const std::vector<engine::GameObject*> children = container.children();
    int column = 0, row = 0;
    for (engine::GameObject* child : children) {
        // Insets from the container's top-left corner, as centres from its middle.
        const float left = padding + (cell + spacing) * static_cast<float>(column);
        const float top = padding + (cell + spacing) * static_cast<float>(row);
        child->set_size({cell, cell});
        child->set_local_position({-size.x / 2 + left + cell / 2, size.y / 2 - top - cell / 2, 0});
        if (++column == coloumns) {
            column = 0;
            ++row;
        }
    }
    co_await engine::end_of_frame();
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(children.size()) + coloumns - 1) / coloumns;
    const float height =
        rows == 0 ? 0
                  : 2 * padding + spacing * static_cast<float>(rows - 1) + cell * static_cast<float>(rows);
    container.set_size({size.x, height});
    // The cells keep their insets from the top edge, which moved with the new height.
    const float top_moved = (height - size.y) / 2;
    // Growing from 100 to 120 lifts each cell by 10.
    for (engine::GameObject* child : children) {
        const engine::Vec3 at = child->local_position();
        child->set_local_position({at.x, at.y + top_moved, at.z});
    }
}
