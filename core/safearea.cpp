/*
 * Fits an interface root into the safe area and lowers its top edge for a banner. On awake an
 * instance turns the safe area into fractions of the screen, and place_rect lays these over the
 * parent's rectangle and adds the offsets. A banner call changes the top offset and places the
 * rectangle again. The menu check follows each placement, as it reads positions the placement may
 * have moved.
 */
#include "core/safearea.h"

#include "engine/Engine.h"
#include "engine/object/GameObject.h"

namespace {

// The reference canvas, for an interface root without a parent.
constexpr engine::Vec2 canvas_min{-540, -960};
constexpr engine::Vec2 canvas_max{540, 960};

}  // namespace

void safearea::awake() {
    scrip = this;
    // Must run before push_back: the first live instance drops the shift an earlier scene left,
    // while later ones start with the shift gathered so far.
    if (live_.empty()) banner_shift_ = 0;
    live_.push_back(this);
    offset_max.y -= banner_shift_;
    const engine::Vec2 screen = engine::Engine::current().screen_size();
    const ScreenRect safe = screen_safe_area ? screen_safe_area() : ScreenRect{0, 0, screen.x, screen.y};
    // Avoids dividing by zero; without a screen size the shared anchors keep their last values.
    if (screen.x > 0 && screen.y > 0) {
        newAnchorMin = {safe.x / screen.x, safe.y / screen.y};
        newAnchorMax = {(safe.x + safe.width) / screen.x, (safe.y + safe.height) / screen.y};
    }
    rect = &game_object();
    place_rect();
    keep_menu_above_floor();
}

void safearea::on_destroy() {
    std::erase(live_, this);
    if (scrip == this) scrip = nullptr;
    if (rect == &game_object()) rect = nullptr;
}

void safearea::ad_set(float temp_y) {
    offset_max.y -= temp_y;
    place_rect();
    keep_menu_above_floor();
}

void safearea::ad_set_all(float temp_y) {
    banner_shift_ += temp_y;
    for (safearea* area : live_) area->ad_set(temp_y);
}

void safearea::ad_remove(float temp_y) {
    offset_max.y += temp_y;
    place_rect();
    keep_menu_above_floor();
}

// With no parent, no offsets, a centred pivot and a top anchor of 0.95, high.y is -960 + 0.95 *
// 1920 = 864, so the height is 1824 and y is -48.
void safearea::place_rect() {
    engine::GameObject& self = game_object();
    const engine::GameObject* parent = self.parent();
    const engine::Vec2 pmin = parent ? parent->rect_min() : canvas_min;
    const engine::Vec2 pmax = parent ? parent->rect_max() : canvas_max;
    const engine::Vec2 span = pmax - pmin;
    const engine::Vec2 low =
        pmin + engine::Vec2{newAnchorMin.x * span.x, newAnchorMin.y * span.y} + offset_min;
    const engine::Vec2 high =
        pmin + engine::Vec2{newAnchorMax.x * span.x, newAnchorMax.y * span.y} + offset_max;
    const engine::Vec2 size = high - low;
    const engine::Vec2 pivot = self.pivot();
    self.set_size(size);
    const float z = self.local_position().z;
    self.set_local_position({low.x + pivot.x * size.x, low.y + pivot.y * size.y, z});
}

void safearea::keep_menu_above_floor() {
    if (!menu || !menu_check || !floor_check) return;
    const engine::Vec3 floor = floor_check->position();
    if (floor.y <= menu_check->position().y) return;
    const engine::Vec3 at = menu->position();
    menu->set_position({at.x, floor.y, at.z});
}

void hang_from_top_edge(engine::GameObject& root) {
    const engine::Vec2 pivot = root.pivot();
    const float rise = (1 - pivot.y) * root.size().y;
    const std::vector<engine::GameObject*> parts = root.children();
    root.set_pivot({pivot.x, 1});
    engine::Vec3 at = root.local_position();
    root.set_local_position({at.x, at.y + rise, at.z});
    // A centred root 1920 high rises by 960 with its pivot, so each child drops by 960 to stay
    // where it was.
    for (engine::GameObject* part : parts) {
        const engine::Vec3 p = part->local_position();
        part->set_local_position({p.x, p.y - rise, p.z});
    }
    root.add_component<safearea>();
}
