#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Mask.h"

namespace engine {

namespace {

DrawCommand base_command(const Graphic& graphic, const DrawList& list) {
    const GameObject& o = graphic.game_object();
    DrawCommand c;
    c.transform = o.world_transform();
    c.rect_min = o.rect_min();
    c.rect_max = o.rect_max();
    c.color = graphic.color.clamped();
    c.clip = list.current_clip;
    c.source = &graphic;
    return c;
}

ClipRect world_bounds(const GameObject& o) {
    Transform2D t = o.world_transform();
    Vec2 lo = o.rect_min(), hi = o.rect_max();
    Vec2 corners[] = {t.apply(lo), t.apply({hi.x, lo.y}), t.apply(hi), t.apply({lo.x, hi.y})};
    ClipRect r{corners[0], corners[0]};
    for (Vec2 p : corners) {
        r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
        r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
    }
    return r;
}

ClipRect intersect(const std::optional<ClipRect>& outer, ClipRect inner) {
    if (!outer) return inner;
    return {{std::max(outer->min.x, inner.min.x), std::max(outer->min.y, inner.min.y)},
            {std::min(outer->max.x, inner.max.x), std::min(outer->max.y, inner.max.y)}};
}

void walk(const GameObject& object, DrawList& list) {
    if (!object.active_self()) return;
    auto saved_clip = list.current_clip;
    for (auto* graphic : object.get_components<Graphic>()) {
        if (graphic->enabled()) graphic->draw(list);
    }
    if (auto* mask = object.get_component<Mask>(); mask && mask->enabled()) {
        list.current_clip = intersect(list.current_clip, world_bounds(object));
    }
    for (GameObject* child : object.children()) walk(*child, list);
    list.current_clip = saved_clip;
}

}  // namespace

void Image::draw(DrawList& list) const {
    if (!sprite && blank_without_sprite) return;
    DrawCommand c = base_command(*this, list);
    c.kind = DrawCommand::Kind::image;
    c.sprite = sprite;
    c.filled = filled;
    c.fill_method = fill_method;
    c.fill_origin = fill_origin;
    c.fill_clockwise = fill_clockwise;
    c.fill_amount = std::clamp(fill_amount, 0.0f, 1.0f);
    c.preserve_aspect = preserve_aspect;
    list.add(std::move(c));
}

void Text::draw(DrawList& list) const {
    if (text.empty()) return;
    DrawCommand c = base_command(*this, list);
    c.kind = DrawCommand::Kind::text;
    c.text = text;
    c.font = font;
    c.font_size = font_size;
    c.bold = bold;
    c.italic = italic;
    c.wrap = wrap;
    c.alignment = alignment;
    c.line_spacing = line_spacing;
    list.add(std::move(c));
}

void Image::set_native_size() {
    if (sprite) game_object().set_size(sprite.native_size());
}

DrawList build_draw_list(const Engine& engine) {
    DrawList list;
    for (GameObject* root : engine.draw_roots()) walk(*root, list);
    return list;
}

}  // namespace engine
