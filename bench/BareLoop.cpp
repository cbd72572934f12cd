/*
 * Paints a draw list with plain SDL calls into a surface in memory. drawn_bare decides which
 * commands take part, and drawn_by_both and draw both ask it, so the list given to the engine and
 * the one painted here are chosen by the same rule. draw clears the surface, then goes through the
 * commands in list order, since later ones cover earlier ones. Textures come from texture_of,
 * which loads a path once and keeps it until the destructor.
 */
#include "BareLoop.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/render/CanvasView.h"

namespace bench {

namespace {

// Clamped before the cast, since 1.2 would give 306 and wrap to 50. 0.5 gives 127.5, rounded to
// 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Color sdl_color(engine::Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

bool has_atlas_sprite(const engine::DrawCommand& c) {
    const engine::SpriteData* sprite = c.sprite.data();
    return sprite && !sprite->placeholder;
}

// With b and c at zero the sides stay parallel to the axes, so two opposite corners describe it. A
// partly filled one is left out, because draw would fill it whole.
bool is_plain_rectangle(const engine::DrawCommand& c) {
    return c.kind == engine::DrawCommand::Kind::image && !c.sprite.data() && c.transform.b == 0 &&
           c.transform.c == 0 && !(c.filled && c.fill_amount < 1);
}

bool drawn_bare(const engine::DrawCommand& c) {
    // A mesh without a sprite is filled with its vertex colours; one with a placeholder sprite is
    // left out.
    if (c.kind == engine::DrawCommand::Kind::triangles)
        return !c.triangles.empty() && (!c.sprite.data() || has_atlas_sprite(c));
    return c.kind == engine::DrawCommand::Kind::image && (has_atlas_sprite(c) || is_plain_rectangle(c));
}

}  // namespace

engine::DrawList drawn_by_both(const engine::DrawList& list) {
    engine::DrawList both;
    for (const auto& c : list.commands()) {
        if (drawn_bare(c)) both.add(c);
    }
    return both;
}

BareLoop::BareLoop(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
}

BareLoop::~BareLoop() {
    // Textures belong to the renderer and the renderer draws into the surface, so they are
    // released in that order.
    for (auto& [path, texture] : textures_) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void BareLoop::draw(const engine::DrawList& list) {
    const engine::CanvasView view(surface_->w, surface_->h);
    SDL_SetRenderDrawColor(renderer_, 255, 250, 240, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    draws_ = 0;
    for (const auto& c : list.commands()) {
        if (!drawn_bare(c)) continue;
        const bool mesh = c.kind == engine::DrawCommand::Kind::triangles;
        const engine::SpriteData* sprite = c.sprite.data();
        SDL_Texture* texture = nullptr;
        SDL_Rect source{};
        // The size of 1 keeps the division below valid for a mesh without a texture.
        int texture_width = 1, texture_height = 1;
        if (sprite) {
            texture = texture_of(sprite->texture);
            if (!texture) continue;
            source = {sprite->x, sprite->y, sprite->width, sprite->height};
            SDL_QueryTexture(texture, nullptr, nullptr, &texture_width, &texture_height);
        }
        ++draws_;
        if (mesh) {
            vertices_.clear();
            for (const auto& v : c.triangles) {
                const engine::Vec2 p = view.to_pixels(v.position);
                // uv runs across the sprite and is turned into a share of the whole atlas: a
                // sprite at x 100, 50 wide, in an atlas 500 wide takes uv 0.5 to (100 + 25) / 500
                // = 0.25.
                vertices_.push_back({{p.x, p.y},
                                     sdl_color(v.color),
                                     {(source.x + v.uv.x * source.w) / texture_width,
                                      (source.y + v.uv.y * source.h) / texture_height}});
            }
            // Without an index list, each three vertices in a row make a triangle.
            SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                               nullptr, 0);
            continue;
        }
        const engine::Vec2 p0 = view.to_pixels(c.transform.apply({c.rect_min.x, c.rect_max.y}));
        const engine::Vec2 p1 = view.to_pixels(c.transform.apply({c.rect_max.x, c.rect_min.y}));
        // min and abs keep the size positive whichever way the corners fall: x at 80 and 30 gives
        // 30 with width 50.
        const SDL_FRect target{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x),
                               std::abs(p1.y - p0.y)};
        if (texture) {
            SDL_RenderCopyF(renderer_, texture, &source, &target);
        } else {
            const SDL_Color color = sdl_color(c.color);
            SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
            // An opaque fill needs no blending, as any loop drawing one knows.
            if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRectF(renderer_, &target);
            // The mode stays with the renderer, and later translucent fills need blending.
            if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
    }
    // SDL may queue draw calls; this carries them out before draw returns.
    SDL_RenderFlush(renderer_);
}

SDL_Texture* BareLoop::texture_of(const std::string& path) {
    // A failed load is stored as null and found here too, so it is not tried again every frame.
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* image = IMG_Load(path.c_str())) {
        texture = SDL_CreateTextureFromSurface(renderer_, image);
        SDL_FreeSurface(image);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    textures_[path] = texture;
    return texture;
}

}  // namespace bench
