/*
 * ScrollRect keeps one state, scrolled_, in content units. Dragging, the wheel and
 * set_normalized_position() change it, and place_content() clamps it and derives the content's
 * position from it. late_update() repeats the placing and then copies the position to the
 * scrollbars. Scrollbar's setters are defined here too.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

namespace {

// How far the content may travel: content size beyond the viewport.
float overflow(float content, float view) { return std::max(0.0f, content - view); }

}  // namespace

void Scrollbar::set_value(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // An unchanged value calls no listener.
    if (value == value_) return;
    value_ = value;
    if (on_value_changed) on_value_changed(value_);
}

void Scrollbar::set_value_without_notify(float value) { value_ = std::clamp(value, 0.0f, 1.0f); }

Vec2 ScrollRect::scroll_range() const {
    const GameObject& view = viewport ? *viewport : game_object();
    if (!content) return {0, 0};
    return {overflow(content->size().x, view.size().x), overflow(content->size().y, view.size().y)};
}

Vec2 ScrollRect::normalized_position() const {
    Vec2 range = scroll_range();
    // Content that fits has range 0; it reports 0 rather than dividing by it.
    return {range.x > 0 ? scrolled_.x / range.x : 0.0f, range.y > 0 ? scrolled_.y / range.y : 0.0f};
}

void ScrollRect::set_normalized_position(Vec2 position) {
    Vec2 range = scroll_range();
    if (horizontal) scrolled_.x = std::clamp(position.x, 0.0f, 1.0f) * range.x;
    if (vertical) scrolled_.y = std::clamp(position.y, 0.0f, 1.0f) * range.y;
    place_content();
    if (on_value_changed) on_value_changed(normalized_position());
}

void ScrollRect::move_content(Vec2 delta) {
    // The signs differ because scrolled_ grows as content moves left and up, while a positive
    // delta is right and up.
    if (horizontal) scrolled_.x -= delta.x;
    if (vertical) scrolled_.y += delta.y;
    place_content();
    if (on_value_changed) on_value_changed(normalized_position());
}

void ScrollRect::place_content() {
    if (!content) return;
    Vec2 range = scroll_range();
    // Clamped on each placing because sizes can change: if content shrinks from 500 to 300 in a
    // view of 200, a scroll of 250 becomes 100.
    scrolled_ = {std::clamp(scrolled_.x, 0.0f, range.x), std::clamp(scrolled_.y, 0.0f, range.y)};
    const GameObject& view = viewport ? *viewport : game_object();
    Vec2 top_left{view.rect_min().x, view.rect_max().y};
    Vec2 size = content->size(), pivot = content->pivot();
    Vec3 p = content->local_position();
    p.x = top_left.x - scrolled_.x + pivot.x * size.x;
    // With the view's top at 100, scrolled 30, height 400 and pivot 0.5, y is -70, which puts the
    // content's top edge at 130.
    p.y = top_left.y + scrolled_.y - (1 - pivot.y) * size.y;
    content->set_local_position(p);
}

void ScrollRect::on_drag(PointerEventData& event) { move_content(event.delta); }

void ScrollRect::on_scroll(PointerEventData&, float steps) { move_content({0, -steps * scroll_step}); }

void ScrollRect::late_update() {
    if (!content) return;
    place_content();
    Vec2 n = normalized_position();
    // The vertical bar runs the other way: 1 at the top, 0 at the end. Setting it without notify
    // keeps this per-frame copy from calling the bar's listener.
    if (vertical_scrollbar) vertical_scrollbar->set_value_without_notify(1.0f - n.y);
    if (horizontal_scrollbar) horizontal_scrollbar->set_value_without_notify(n.x);
}

}  // namespace engine
