/*
 * arrange() runs from late_update() and walks the active children with a cursor (x, y) at the next
 * child's top-left corner. Y points up, so columns and grid rows advance by lowering y. The
 * extents reached along the way give the size for fit_content.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/object/GameObject.h"

namespace engine {

void LayoutGroup::arrange() {
    GameObject& self = game_object();
    Vec2 origin{self.rect_min().x + padding_left, self.rect_max().y - padding_top};
    float x = origin.x, y = origin.y, extent_x = 0, extent_y = 0;
    int index = 0;
    for (GameObject* child : self.children()) {
        if (!child->active_self()) continue;
        Vec2 size = kind == Kind::grid ? cell_size : child->size();
        if (kind == Kind::grid) {
            child->set_size(cell_size);
            // index counts active children alone, so hidden ones leave no gap. With 3 columns,
            // index 4 is column 1, row 1.
            int column = index % std::max(1, columns), row = index / std::max(1, columns);
            x = origin.x + column * (cell_size.x + grid_spacing.x);
            y = origin.y - row * (cell_size.y + grid_spacing.y);
        }
        Vec2 pivot = child->pivot();
        Vec3 p = child->local_position();
        // Turns the corner into a pivot position: x 10, width 100 and pivot 0.5 give 60.
        p.x = x + pivot.x * size.x;
        p.y = y - (1 - pivot.y) * size.y;
        child->set_local_position(p);
        extent_x = std::max(extent_x, x + size.x - origin.x);
        extent_y = std::max(extent_y, origin.y - (y - size.y));
        if (kind == Kind::vertical) y -= size.y + spacing;
        if (kind == Kind::horizontal) x += size.x + spacing;
        ++index;
    }
    if (fit_content) {
        Vec2 s = self.size();
        if (kind != Kind::horizontal) s.y = extent_y + padding_top + padding_bottom;
        if (kind != Kind::vertical) s.x = extent_x + padding_left + padding_right;
        self.set_size(s);
    }
}

}  // namespace engine
