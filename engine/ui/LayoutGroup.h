#pragma once
// Arranges the active children of its object each frame: in a column
// (vertical), a row (horizontal) or a grid, from the top-left corner of the
// object's rectangle. fit_content grows the object's rectangle to hold them,
// as a scroll view's content needs.
#include "engine/core/Math.h"
#include "engine/object/Component.h"

namespace engine {

class LayoutGroup : public Component {
  public:
    enum class Kind { vertical, horizontal, grid };
    explicit LayoutGroup(Kind k = Kind::vertical) : kind(k) {}

    Kind kind;
    float spacing = 0;
    Vec2 grid_spacing{0, 0};
    float padding_left = 0, padding_top = 0, padding_right = 0, padding_bottom = 0;
    Vec2 cell_size{100, 100};  // grid only
    int columns = 1;           // grid only
    bool fit_content = false;

    void arrange();
    void late_update() override { arrange(); }
};

}  // namespace engine
