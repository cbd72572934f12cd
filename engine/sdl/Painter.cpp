#include "engine/sdl/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameCosts.h"
#include "engine/render/CoverMap.h"
#include "engine/render/TextPlacement.h"
#include "engine/sdl/TriangleFill.h"

namespace engine {

namespace {

constexpr Color letterbox{0.937f, 0.894f, 0.824f};    // #efe4d2
constexpr Color background{1.0f, 0.980f, 0.941f};     // #fffaf0
constexpr Color outline_brown{0.357f, 0.239f, 0.2f};  // #5b3d33
// Soft card colours for placeholders, picked by the sprite's name.
constexpr Color pastels[] = {
    {1.0f, 0.878f, 0.761f},    // #ffe0c2
    {1.0f, 0.890f, 0.875f},    // #ffe3df
    {0.839f, 0.937f, 0.886f},  // #d6efe2
    {0.914f, 0.882f, 0.992f},  // #e9e1fd
    {0.875f, 0.953f, 0.988f},  // #dff3fc
    {1.0f, 0.953f, 0.863f},    // #fff3dc
};
constexpr float card_corner_units = 32;
// A text caret's width, as a share of the font size.
constexpr float caret_width = 0.07f;
// A region no frame has drawn for this many frames (a scene left, a window closed) is let go.
constexpr uint64_t unused_frames_kept = 150;

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(Color::clamp01(v) * 255)); }

SDL_Color sdl_color(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

void set_draw_color(SDL_Renderer* r, Color c) {
    SDL_SetRenderDrawColor(r, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

// The pixels a rectangle between two corners covers, its edges on whole pixels. The software renderer
// cuts a float target's position and size to whole pixels each on its own, so two pieces that meet
// between pixels (a framed panel's parts on a screen smaller than the canvas) left a column of the
// paper between them; rounded edges meet wherever they fall.
SDL_FRect pixel_target(Vec2 p0, Vec2 p1) {
    const float x0 = std::round(std::min(p0.x, p1.x)), x1 = std::round(std::max(p0.x, p1.x));
    const float y0 = std::round(std::min(p0.y, p1.y)), y1 = std::round(std::max(p0.y, p1.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

const Color& pastel_for(const std::string& name) {
    uint32_t hash = 2166136261u;
    for (unsigned char ch : name) hash = (hash ^ ch) * 16777619u;
    return pastels[hash % std::size(pastels)];
}

// A copy far larger than what can show of it (a park scrolled mostly off the screen) cut to the texels
// under the clip, with a texel around them for filtering, and mapped to the same pixels: the software
// renderer's scaled copy goes through images the size of its whole target, which for such a copy were
// hundreds of megabytes made and cleared every frame.
void cut_to_clip(SDL_Rect& frame, SDL_FRect& target, const SDL_Rect& clip, int flip) {
    const double whole = static_cast<double>(target.w) * target.h;
    const double x0 = std::max<double>(clip.x, target.x),
                 x1 = std::min<double>(clip.x + clip.w, target.x + target.w);
    const double y0 = std::max<double>(clip.y, target.y),
                 y1 = std::min<double>(clip.y + clip.h, target.y + target.h);
    if (x0 >= x1 || y0 >= y1 || whole <= 2 * (x1 - x0) * (y1 - y0)) return;
    auto axis = [](int& first, int& count, float& at, float& length, double from, double to, bool flipped) {
        if (count <= 0 || length <= 0) return;
        const double per_texel = static_cast<double>(length) / count;
        // The texels under [from, to), counted from the frame's first.
        const double u0 = (flipped ? at + length - to : from - at) / per_texel;
        const double u1 = (flipped ? at + length - from : to - at) / per_texel;
        const int k0 = std::max(0, static_cast<int>(std::floor(u0)) - 1);
        const int k1 = std::min(count, static_cast<int>(std::ceil(u1)) + 1);
        if (k0 >= k1 || (k0 == 0 && k1 == count)) return;
        at = static_cast<float>(flipped ? at + length - k1 * per_texel : at + k0 * per_texel);
        length = static_cast<float>((k1 - k0) * per_texel);
        first += k0;
        count = k1 - k0;
    };
    axis(frame.x, frame.w, target.x, target.w, x0, x1, (flip & SDL_FLIP_HORIZONTAL) != 0);
    axis(frame.y, frame.h, target.y, target.h, y0, y1, (flip & SDL_FLIP_VERTICAL) != 0);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, TextureStore::Wait wait,
                 std::function<SDL_Surface*()> software_target)
    : renderer_(renderer),
      text_(renderer, fonts_),
      textures_(renderer),
      wait_(wait),
      software_target_(std::move(software_target)) {}

void Painter::paint(const DrawList& list, int pixel_width, int pixel_height) {
    textures_.begin_frame();
    // A window keeps only the detail it can show; an offscreen frame (a screenshot, a test) keeps all.
    if (wait_ == TextureStore::Wait::for_none)
        textures_.set_detail(CanvasView(pixel_width, pixel_height).scale());
    const DrawList* frame = &list;
    if (!load_textures(list, wait_)) {
        // The last frame drawn has every region it needs still loaded: none is let go before a frame
        // that does not show it is drawn.
        if (last_drawn_) frame = &*last_drawn_;
        load_textures(*frame, last_drawn_ ? TextureStore::Wait::for_none : TextureStore::Wait::for_all);
    }
    draw(*frame, pixel_width, pixel_height);
    textures_.release_unused_for(unused_frames_kept);
    if (wait_ == TextureStore::Wait::for_none && frame == &list) last_drawn_ = list;
}

void Painter::draw(const DrawList& list, int pixel_width, int pixel_height) {
    CanvasView view(pixel_width, pixel_height);
    PixelRect paper;  // the part of the canvas whose background shows
    const auto shown = shown_parts(list, view, paper);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_ = {0, 0, pixel_width, pixel_height};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (view.canvas_area() != PixelRect{0, 0, pixel_width, pixel_height}) {
        set_draw_color(renderer_, letterbox);
        SDL_RenderClear(renderer_);
    }
    if (paper.width > 0 && paper.height > 0) {
        SDL_Rect canvas{paper.x, paper.y, paper.width, paper.height};
        set_draw_color(renderer_, background);
        SDL_RenderFillRect(renderer_, &canvas);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const auto& commands = list.commands();
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (!clip_to(c, view, shown[i])) continue;
        if (c.kind == DrawCommand::Kind::image) {
            draw_image(c, view);
        } else if (c.kind == DrawCommand::Kind::triangles) {
            draw_triangles(c, view);
        } else {
            draw_text(c, view);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Text and fonts a few seconds unused are let go.
    text_.sweep(120);
    fonts_.sweep(600);
}

namespace {

PixelRect intersect(PixelRect a, PixelRect b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Every pixel the command's rectangle may touch, a pixel wider on each side
// for filtering, within its clip.
PixelRect reach_of(const DrawCommand& c, const CanvasView& view, PixelRect clip) {
    const Vec2 corners[] = {{c.rect_min.x, c.rect_min.y},
                            {c.rect_max.x, c.rect_min.y},
                            {c.rect_min.x, c.rect_max.y},
                            {c.rect_max.x, c.rect_max.y}};
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 corner : corners) {
        const Vec2 p = view.to_pixels(c.transform.apply(corner));
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const int x0 = static_cast<int>(std::floor(lo.x)) - 1, y0 = static_cast<int>(std::floor(lo.y)) - 1;
    const int x1 = static_cast<int>(std::ceil(hi.x)) + 1, y1 = static_cast<int>(std::ceil(hi.y)) + 1;
    return intersect({x0, y0, x1 - x0, y1 - y0}, clip);
}

}  // namespace

std::vector<std::optional<PixelRect>> Painter::shown_parts(const DrawList& list, const CanvasView& view,
                                                           PixelRect& paper) {
    const auto& commands = list.commands();
    std::vector<std::optional<PixelRect>> shown(commands.size());
    CoverMap cover(view.pixel_height());
    for (size_t i = commands.size(); i-- > 0;) {
        const DrawCommand& c = commands[i];
        if (c.kind == DrawCommand::Kind::text) continue;  // text may spill out of its rectangle
        const PixelRect clip = c.clip ? view.pixel_rect(c.clip->min, c.clip->max) : view.canvas_area();
        const PixelRect reach = reach_of(c, view, clip);
        const CoverMap::Box part =
            cover.uncovered({reach.x, reach.y, reach.x + reach.width, reach.y + reach.height});
        shown[i] = PixelRect{part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0};
        if (part.empty()) continue;
        PixelRect covered;
        if (opaque_pixels(c, view, covered)) {
            covered = intersect(covered, clip);
            cover.add(covered.x, covered.y, covered.x + covered.width, covered.y + covered.height);
        }
    }
    const PixelRect area = view.canvas_area();
    const CoverMap::Box open = cover.uncovered({area.x, area.y, area.x + area.width, area.y + area.height});
    paper = {open.x0, open.y0, open.x1 - open.x0, open.y1 - open.y0};
    return shown;
}

bool Painter::opaque_pixels(const DrawCommand& c, const CanvasView& view, PixelRect& covered) {
    const SpriteData* sprite = c.sprite.data();
    if (c.kind != DrawCommand::Kind::image || (sprite && sprite->placeholder)) return false;
    if (c.filled && c.fill_amount < 1) return false;
    if (c.color.a < 1 || (sprite && (c.color.r < 1 || c.color.g < 1 || c.color.b < 1))) return false;
    const Transform2D& t = c.transform;
    if (t.b != 0 || t.c != 0 || t.a == 0 || t.d == 0) return false;
    Vec2 min = c.rect_min, max = c.rect_max;
    if (sprite && c.preserve_aspect && sprite->native_size.y > 0) {
        fit_aspect(min, max, sprite->native_size.x / sprite->native_size.y);
    }
    if (sprite) {
        const TextureStore::Region& region = textures_.region(*sprite);
        if (!region.texture || !region.opaque || region.frame.w <= 0 || region.frame.h <= 0) return false;
    }
    const Vec2 p0 = view.to_pixels(t.apply({min.x, max.y})), p1 = view.to_pixels(t.apply({max.x, min.y}));
    // Only whole pixels inside the rectangle count.
    const int x0 = static_cast<int>(std::ceil(std::min(p0.x, p1.x)));
    const int y0 = static_cast<int>(std::ceil(std::min(p0.y, p1.y)));
    const int x1 = static_cast<int>(std::floor(std::max(p0.x, p1.x)));
    const int y1 = static_cast<int>(std::floor(std::max(p0.y, p1.y)));
    covered = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    return covered.width > 0 && covered.height > 0;
}

bool Painter::load_textures(const DrawList& list, TextureStore::Wait wait) {
    std::vector<const SpriteData*> sprites;
    const auto& commands = list.commands();
    for (size_t i = 0; i < commands.size(); ++i) {
        const SpriteData* sprite = commands[i].sprite.data();
        if (commands[i].kind != DrawCommand::Kind::text && sprite && !sprite->placeholder) {
            sprites.push_back(sprite);
        }
    }
    return textures_.load_all(sprites, wait);
}

bool Painter::clip_to(const DrawCommand& c, const CanvasView& view, const std::optional<PixelRect>& part) {
    PixelRect r = c.clip ? view.pixel_rect(c.clip->min, c.clip->max) : view.canvas_area();
    if (part) r = intersect(r, *part);
    if (r.width <= 0 || r.height <= 0) return false;
    clip_ = {r.x, r.y, r.width, r.height};
    SDL_RenderSetClipRect(renderer_, &clip_);
    return true;
}

void Painter::draw_image(const DrawCommand& c, const CanvasView& view) {
    Vec2 min = c.rect_min, max = c.rect_max;
    const SpriteData* sprite = c.sprite.data();
    if (sprite && c.preserve_aspect && sprite->native_size.y > 0) {
        fit_aspect(min, max, sprite->native_size.x / sprite->native_size.y);
    }
    FillSpec fill;
    if (c.filled) fill = {c.fill_method, c.fill_origin, c.fill_clockwise, c.fill_amount};
    std::vector<Polygon> region = fill_region(fill, min, max);
    if (region.empty()) return;

    if (!sprite) {
        const Transform2D& t = c.transform;
        if (t.b == 0 && t.c == 0 && !(c.filled && c.fill_amount < 1)) {
            draw_rectangle(c, view, min, max);
        } else {
            draw_mesh(image_mesh(SliceGrid::whole(min, max), region), c, view, nullptr, {}, c.color);
        }
        return;
    }
    const TextureStore::Region none;
    const TextureStore::Region& cut = sprite->placeholder ? none : textures_.region(*sprite);
    SDL_Texture* texture = cut.texture;
    const SDL_Rect frame = cut.frame;
    if (!texture || frame.w == 0 || frame.h == 0) {
        draw_placeholder(c, view, min, max, region);
        return;
    }
    if (c.filled && c.fill_amount < 1) {
        draw_mesh(image_mesh(SliceGrid::whole(min, max), region), c, view, texture, frame, c.color);
    } else {
        draw_quad(c, view, min, max, texture, frame, c.color, cut.copies_unblended);
    }
}

void Painter::draw_triangles(const DrawCommand& c, const CanvasView& view) {
    const SpriteData* sprite = c.sprite.data();
    const TextureStore::Region none;
    const TextureStore::Region& cut = sprite && !sprite->placeholder ? textures_.region(*sprite) : none;
    SDL_Texture* texture = cut.frame.w > 0 && cut.frame.h > 0 ? cut.texture : nullptr;
    int tw = 1, th = 1;
    if (texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    vertices_.clear();
    bool opaque = true;
    for (const TriangleVertex& v : c.triangles) {
        opaque = opaque && v.color.a >= 1;
        const Vec2 p = view.to_pixels(v.position);
        const Vec2 uv{std::clamp(v.uv.x, 0.0f, 1.0f), std::clamp(v.uv.y, 0.0f, 1.0f)};
        vertices_.push_back(
            {{p.x, p.y},
             sdl_color(v.color),
             {(cut.frame.x + uv.x * cut.frame.w) / tw, (cut.frame.y + uv.y * cut.frame.h) / th}});
    }
    // Opaque colour-only triangles need no blending, which the software renderer fills much faster.
    const bool plain = opaque && !texture;
    if (plain) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    render_geometry(texture, !plain);
    if (plain) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::render_geometry(SDL_Texture* texture, bool blend) {
    const int count = static_cast<int>(vertices_.size());
    SDL_Surface* target = software_target_ ? software_target_() : nullptr;
    if (target && target->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(target)) {
        Uint32 format = 0;
        int access = 0, width = 0, height = 0;
        void* pixels = nullptr;
        int pitch = 0;
        // Region textures of a software renderer are streaming ones, whose pixels a lock lends as they are.
        const bool readable =
            !texture || (SDL_QueryTexture(texture, &format, &access, &width, &height) == 0 &&
                         format == SDL_PIXELFORMAT_ARGB8888 && access == SDL_TEXTUREACCESS_STREAMING &&
                         SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0);
        if (readable) {
            // What the renderer has queued goes on the surface first.
            SDL_RenderFlush(renderer_);
            const TexelSource source{static_cast<const uint32_t*>(pixels), pitch / 4, width, height};
            fill_triangles(*target, clip_, vertices_.data(), count, texture ? &source : nullptr, blend);
            if (texture) SDL_UnlockTexture(texture);
            return;
        }
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), count, nullptr, 0);
}

void Painter::draw_placeholder(const DrawCommand& c, const CanvasView& view, Vec2 min, Vec2 max,
                               const std::vector<Polygon>& region) {
    constexpr float corner_uv = float(TextureStore::card_corner) / TextureStore::card_size;
    SliceGrid grid = SliceGrid::nine(min, max, card_corner_units, corner_uv);
    auto mesh = image_mesh(grid, region);
    SDL_Rect whole{0, 0, TextureStore::card_size, TextureStore::card_size};
    const std::string& name = c.sprite.name();
    draw_mesh(mesh, c, view, textures_.card_face(), whole, multiply(pastel_for(name), c.color));
    draw_mesh(mesh, c, view, textures_.card_outline_ring(), whole, multiply(outline_brown, c.color));

    Vec2 size = max - min;
    float inset = std::min(card_corner_units, std::min(size.x, size.y) / 2) * 0.45f;
    DrawCommand label = c;
    label.kind = DrawCommand::Kind::text;
    label.text = name;
    label.font = "basic";
    label.font_size = std::clamp(static_cast<int>(std::min(size.x, size.y) * 0.16f), 12, 40);
    label.bold = true;
    label.italic = false;
    label.wrap = true;
    label.alignment = TextAlign::middle_center;
    label.line_spacing = 1;
    label.rect_min = min + Vec2{inset, inset};
    label.rect_max = max - Vec2{inset, inset};
    label.color = {outline_brown.r, outline_brown.g, outline_brown.b, c.color.a};
    draw_text(label, view);
}

TextRequest text_request(const DrawCommand& c, float k) {
    TextRequest request;
    request.text = c.text;
    request.face = c.font == "japanese" ? Face::japanese : Face::house;
    request.style = {std::min(static_cast<int>(std::lround(c.font_size * k)), 1024), c.bold, c.italic};
    request.wrap = c.wrap;
    request.wrap_width = static_cast<int>(std::lround(std::max(0.0f, c.rect_max.x - c.rect_min.x) * k));
    request.line_spacing = c.line_spacing;
    request.horizontal = horizontal_of(c.alignment);
    request.spans = c.color_spans;
    return request;
}

void Painter::draw_text(const DrawCommand& c, const CanvasView& view) {
    Vec2 scale = c.transform.scale();
    float sx = std::abs(scale.x), sy = std::abs(scale.y);
    if (sx <= 0 || sy <= 0 || c.font_size <= 0) return;
    float k = view.scale() * sy;  // text pixels per object unit
    if (std::lround(c.font_size * k) < 1) return;
    TextRequest request = text_request(c, k);
    const TextBlock& block = [&]() -> const TextBlock& {
        const TimedCost timed(FrameCost::text);
        return text_.block(request);
    }();
    const Vec2 box{block.box_width / k, block.box_height / k};
    const Vec2 corner_at = aligned_block_corner(c.rect_min, c.rect_max, c.alignment, box);
    const float left = corner_at.x, top = corner_at.y;
    if (c.caret) {
        // A bar as tall as a line, at least two pixels wide.
        const float width = std::max(2.0f, c.font_size * k * caret_width) / k;
        const Vec2 at{left + block.caret_x / k, top - block.caret_y / k};
        draw_rectangle(c, view, {at.x, at.y - block.caret_height / k}, {at.x + width, at.y});
    }
    if (!block.texture && !block.spans_texture) return;

    Vec2 lo{left + block.texture_x / k, top - (block.texture_y + block.texture_height) / k};
    Vec2 hi{lo.x + block.texture_width / k, top - block.texture_y / k};
    const Transform2D& t = c.transform;
    if (t.b == 0 && t.c == 0 && t.a > 0 && t.d > 0) {
        // Unrotated text lands on whole pixels, so its glyphs stay sharp.
        Vec2 corner = view.to_pixels(t.apply({lo.x, hi.y}));
        Vec2 shift{(std::round(corner.x) - corner.x) / (view.scale() * t.a),
                   -(std::round(corner.y) - corner.y) / (view.scale() * t.d)};
        lo += shift;
        hi += shift;
    }
    const SDL_Rect whole{0, 0, block.texture_width, block.texture_height};
    if (block.texture) draw_quad(c, view, lo, hi, block.texture, whole, c.color);
    if (block.spans_texture) draw_quad(c, view, lo, hi, block.spans_texture, whole, {1, 1, 1, c.color.a});
}

void Painter::draw_rectangle(const DrawCommand& c, const CanvasView& view, Vec2 min, Vec2 max) {
    if (c.color.a <= 0) return;
    const Transform2D& t = c.transform;
    const SDL_FRect rect =
        pixel_target(view.to_pixels(t.apply({min.x, max.y})), view.to_pixels(t.apply({max.x, min.y})));
    set_draw_color(renderer_, c.color);
    // An opaque fill blends to its own colour; unblended, the software renderer fills whole rows at once.
    if (c.color.a >= 1) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &rect);
    if (c.color.a >= 1) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::draw_quad(const DrawCommand& c, const CanvasView& view, Vec2 min, Vec2 max,
                        SDL_Texture* texture, SDL_Rect frame, Color color, bool opaque_frame) {
    const Transform2D& t = c.transform;
    if (t.b != 0 || t.c != 0 || t.a == 0 || t.d == 0) {
        draw_mesh(image_mesh(SliceGrid::whole(min, max), fill_region({}, min, max)), c, view, texture, frame,
                  color);
        return;
    }
    if (color.a <= 0) return;
    SDL_FRect target =
        pixel_target(view.to_pixels(t.apply({min.x, max.y})), view.to_pixels(t.apply({max.x, min.y})));
    if (target.w <= 0 || target.h <= 0) return;
    int flip = (t.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.d < 0 ? SDL_FLIP_VERTICAL : 0);
    cut_to_clip(frame, target, clip_, flip);
    SDL_Color tint = sdl_color(color);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // A plain copy scales straight onto the target; the turning copy goes through a turned image first.
    if (flip == 0) {
        // An opaque frame in its own colours covers what is under it whether blended or not.
        const bool unblended =
            opaque_frame && tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
        if (unblended) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopyF(renderer_, texture, &frame, &target);
        if (unblended) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
        SDL_RenderCopyExF(renderer_, texture, &frame, &target, 0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

void Painter::draw_mesh(const std::vector<MeshVertex>& mesh, const DrawCommand& c, const CanvasView& view,
                        SDL_Texture* texture, SDL_Rect frame, Color color) {
    if (mesh.empty() || color.a <= 0) return;
    int tw = 1, th = 1;
    if (texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        // The tint goes on the vertices; a copy's tint must not add to it.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_Color tint = sdl_color(color);
    vertices_.clear();
    for (const MeshVertex& m : mesh) {
        Vec2 p = view.to_pixels(c.transform.apply(m.position));
        SDL_FPoint uv{(frame.x + m.uv.x * frame.w) / tw, (frame.y + m.uv.y * frame.h) / th};
        vertices_.push_back({{p.x, p.y}, tint, uv});
    }
    render_geometry(texture, true);
}

}  // namespace engine
