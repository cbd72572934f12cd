/*
 * Turns the tree of active objects into a flat list of draw commands. build_draw_list() walks down
 * from each root; walk() lets each enabled graphic append its own commands through draw(), then
 * goes into the children, so a parent comes before its children. The list's current clip is shared
 * by the whole walk: walk() narrows it for a mask's children and restores it afterwards, and
 * base_command() copies it into each command.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/ImageMesh.h"
#include "engine/sprite/SpriteSlices.h"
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

// Takes all four corners, since on a rotated object any of them may be the lowest or the highest;
// the result is the upright box around it.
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
    // Comes after the object's own graphics, so a mask's own picture is not cut by its own
    // rectangle, only by those of outer masks.
    if (auto* mask = object.get_component<Mask>(); mask && mask->enabled()) {
        list.current_clip = intersect(list.current_clip, world_bounds(object));
    }
    for (GameObject* child : object.children()) walk(*child, list);
    list.current_clip = saved_clip;
}

}  // namespace

const Image::FrameParts& Image::frame_parts() const {
    // The nine parts are kept between draws and cut again only when the frame's data or the border
    // differs from the last cut.
    FrameParts& cut = frame_parts_;
    if (cut.from != frame.data() || cut.border != frame_border)
        cut = {frame.data(), frame_border, nine_parts(frame, frame_border, frame_border)};
    return cut;
}

void Image::draw_frame(DrawList& list) const {
    const SpriteData& whole = *frame.data();
    const DrawCommand c = base_command(*this, list);
    // The corners keep their size on a panel large enough; on a smaller one they shrink to meet halfway.
    const float to_canvas = whole.native_size.x / static_cast<float>(std::max(1, whole.width));
    // The border counts texture pixels: a texture 64 wide with a native width of 32 makes a border
    // of 12 take 6 canvas units. Each part but the plain middle brings its own sprite, so the
    // grid's texture lines go unused and border_uv is 0.
    const SliceGrid grid =
        SliceGrid::nine(c.rect_min, c.rect_max, static_cast<float>(frame_border) * to_canvas, 0);
    const FrameParts& cut = frame_parts();
    // The grid runs up from the bottom while the parts run down from the texture's top.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            DrawCommand part = c;
            // The middle, the largest part, is plain white in a frame: filled in the tint, not copied.
            const bool middle = row == 1 && column == 1;
            if (!middle) part.sprite = cut.parts[static_cast<size_t>(row * 3 + column)];
            part.rect_min = {grid.xs[static_cast<size_t>(column)], grid.ys[static_cast<size_t>(2 - row)]};
            part.rect_max = {grid.xs[static_cast<size_t>(column + 1)], grid.ys[static_cast<size_t>(3 - row)]};
            // Drops parts with no area: on a panel just two corners wide, the middle column
            // vanishes.
            if (part.rect_max.x > part.rect_min.x && part.rect_max.y > part.rect_min.y)
                list.add(std::move(part));
        }
    }
}

void Image::draw(DrawList& list) const {
    if (!sprite && blank_without_sprite) return;
    // A filled image without a sprite skips the frame and goes on as a plain rectangle, because
    // draw_frame() passes on no fill settings.
    if (!sprite && frame && frame_border > 0 && !filled) return draw_frame(list);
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
    // An empty text still makes a command when it has a caret to show.
    if (text.empty() && !caret) return;
    DrawCommand c = base_command(*this, list);
    c.kind = DrawCommand::Kind::text;
    MarkedText marked = parse_markup(text);
    c.text = std::move(marked.plain);
    c.color_spans = std::move(marked.spans);
    c.font = font;
    c.font_size = font_size;
    c.bold = bold;
    c.italic = italic;
    c.wrap = wrap;
    c.alignment = alignment;
    c.line_spacing = line_spacing;
    c.caret = caret;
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
