#include "engine/sdl/TextureStore.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <future>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Whether a point lies in the square [inset, size - inset] with corners
// rounded to radius - inset.
bool inside_card(float x, float y, float inset) {
    float lo = inset, hi = TextureStore::card_size - inset;
    float r = TextureStore::card_corner - inset;
    if (x < lo || x > hi || y < lo || y > hi) return false;
    float cx = std::clamp(x, lo + r, hi - r), cy = std::clamp(y, lo + r, hi - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// The renderer's first texture format with alpha: images in it are copied
// without a conversion on every draw.
Uint32 native_format_of(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i])) return info.texture_formats[i];
        }
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

bool is_software(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Whether every pixel of the rectangle of a 32-bit surface is fully opaque.
bool fully_opaque(SDL_Surface& surface, SDL_Rect rect) {
    const Uint32 alpha_mask = surface.format->Amask;
    if (alpha_mask == 0) return true;
    if (SDL_LockSurface(&surface) != 0) return false;
    bool opaque = true;
    for (int y = rect.y; opaque && y < rect.y + rect.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                          static_cast<ptrdiff_t>(y) * surface.pitch);
        for (int x = rect.x; x < rect.x + rect.w; ++x) {
            if ((row[x] & alpha_mask) != alpha_mask) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(&surface);
    return opaque;
}

}  // namespace

TextureStore::TextureStore(SDL_Renderer* renderer)
    : renderer_(renderer), native_format_(native_format_of(renderer)), software_(is_software(renderer)) {
    // Set the PNG decoder up here, before any decode runs on another thread.
    IMG_Init(IMG_INIT_PNG);
    // The decoding threads share the one allocator pool, so what a freed
    // atlas leaves is given back with it instead of staying in a pool of
    // each thread.
    mallopt(M_ARENA_MAX, 1);
}

TextureStore::~TextureStore() {
    for (auto& [key, region] : regions_) {
        if (region.texture) SDL_DestroyTexture(region.texture);
    }
    if (card_face_) SDL_DestroyTexture(card_face_);
    if (card_ring_) SDL_DestroyTexture(card_ring_);
}

TextureStore::Key TextureStore::key_of(const SpriteData& sprite) {
    return {sprite.texture, sprite.x, sprite.y, sprite.width, sprite.height};
}

const TextureStore::Region& TextureStore::region(const SpriteData& sprite) {
    Key key = key_of(sprite);
    if (auto it = regions_.find(key); it != regions_.end()) return it->second;
    keep({key}, decode(sprite.texture, {key}));
    let_decoded_atlases_go();
    return regions_.find(key)->second;
}

void TextureStore::load_all(const std::vector<const SpriteData*>& sprites) {
    std::vector<std::string> atlases;
    std::vector<std::vector<Key>> wanted;  // beside atlases
    for (const SpriteData* sprite : sprites) {
        Key key = key_of(*sprite);
        if (regions_.contains(key)) continue;
        auto at = std::find(atlases.begin(), atlases.end(), sprite->texture);
        if (at == atlases.end()) {
            atlases.push_back(sprite->texture);
            wanted.emplace_back();
            at = atlases.end() - 1;
        }
        auto& keys = wanted[static_cast<size_t>(at - atlases.begin())];
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
    }
    if (atlases.empty()) return;
    if (atlases.size() == 1) {
        keep(wanted[0], decode(atlases[0], wanted[0]));
        let_decoded_atlases_go();
        return;
    }
    std::vector<std::future<Decoded>> decoding;
    for (size_t i = 0; i < atlases.size(); ++i) {
        decoding.push_back(std::async(
            std::launch::async, [this, &atlases, &wanted, i] { return decode(atlases[i], wanted[i]); }));
    }
    for (size_t i = 0; i < atlases.size(); ++i) keep(wanted[i], decoding[i].get());
    let_decoded_atlases_go();
}

void TextureStore::let_decoded_atlases_go() {
    // A whole decoded atlas is tens of megabytes; the allocator would keep
    // the freed pages instead of giving them back.
    malloc_trim(0);
}

TextureStore::Decoded TextureStore::decode(const std::string& path, const std::vector<Key>& keys) const {
    Decoded out;
    if (unreadable_.contains(path)) return out;
    SDL_Surface* atlas = IMG_Load(path.c_str());
    if (!atlas) {
        out.error = IMG_GetError();
        return out;
    }
    for (const Key& key : keys) {
        const auto& [unused, x, y, w, h] = key;
        Cut cut;
        // The frame, cut to the atlas, with a border of one pixel where the atlas has one.
        const SDL_Rect frame{std::clamp(x, 0, atlas->w), std::clamp(y, 0, atlas->h),
                             std::clamp(w, 0, atlas->w - std::clamp(x, 0, atlas->w)),
                             std::clamp(h, 0, atlas->h - std::clamp(y, 0, atlas->h))};
        SDL_Rect source{std::max(0, frame.x - 1), std::max(0, frame.y - 1), 0, 0};
        source.w = std::min(atlas->w, frame.x + frame.w + 1) - source.x;
        source.h = std::min(atlas->h, frame.y + frame.h + 1) - source.y;
        cut.region.frame = {frame.x - source.x, frame.y - source.y, frame.w, frame.h};
        if (frame.w > 0 && frame.h > 0) {
            cut.surface = SDL_CreateRGBSurfaceWithFormat(0, source.w, source.h, 32, native_format_);
        }
        if (cut.surface) {
            SDL_SetSurfaceBlendMode(atlas, SDL_BLENDMODE_NONE);
            SDL_Rect to{0, 0, source.w, source.h};
            SDL_BlitSurface(atlas, &source, cut.surface, &to);
            cut.region.opaque = fully_opaque(*cut.surface, cut.region.frame);
        }
        out.cuts.push_back(cut);
    }
    SDL_FreeSurface(atlas);
    return out;
}

void TextureStore::keep(const std::vector<Key>& keys, Decoded decoded) {
    for (size_t i = 0; i < keys.size(); ++i) {
        Region region;
        if (i < decoded.cuts.size() && decoded.cuts[i].surface) {
            region = decoded.cuts[i].region;
            region.texture = SDL_CreateTextureFromSurface(renderer_, decoded.cuts[i].surface);
            SDL_FreeSurface(decoded.cuts[i].surface);
        }
        if (region.texture) {
            region.copies_unblended = region.opaque && software_;
            SDL_SetTextureBlendMode(region.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(region.texture, SDL_ScaleModeLinear);
        } else if (!decoded.error.empty() && unreadable_.insert(std::get<0>(keys[i])).second) {
            log("sprites: cannot load " + std::get<0>(keys[i]) + ": " + decoded.error);
        }
        regions_.emplace(keys[i], region);
    }
}

SDL_Texture* TextureStore::card_face() {
    if (!card_face_) card_face_ = make_card(false);
    return card_face_;
}

SDL_Texture* TextureStore::card_outline_ring() {
    if (!card_ring_) card_ring_ = make_card(true);
    return card_ring_;
}

SDL_Texture* TextureStore::make_card(bool ring) {
    // Coverage from 4 x 4 samples a pixel, so the edges are smooth.
    constexpr int samples = 4;
    std::vector<uint32_t> pixels(card_size * card_size);
    for (int y = 0; y < card_size; ++y) {
        for (int x = 0; x < card_size; ++x) {
            int covered = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    float px = x + (sx + 0.5f) / samples, py = y + (sy + 0.5f) / samples;
                    bool in = ring ? inside_card(px, py, 0) && !inside_card(px, py, card_outline)
                                   : inside_card(px, py, card_outline / 2.0f);
                    covered += in;
                }
            }
            uint32_t alpha = static_cast<uint32_t>(covered * 255 / (samples * samples));
            pixels[y * card_size + x] = alpha << 24 | 0xFFFFFF;
        }
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), card_size, card_size, 32,
                                                              card_size * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

}  // namespace engine
