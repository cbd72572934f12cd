#include "engine/sdl/TextureStore.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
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

}  // namespace

TextureStore::~TextureStore() {
    for (auto& [path, texture] : images_) {
        if (texture) SDL_DestroyTexture(texture);
    }
    if (card_face_) SDL_DestroyTexture(card_face_);
    if (card_ring_) SDL_DestroyTexture(card_ring_);
}

SDL_Texture* TextureStore::image(const std::string& path) {
    if (auto it = images_.find(path); it != images_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* surface = IMG_Load(path.c_str())) {
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    } else {
        log("sprites: cannot load " + path + ": " + IMG_GetError());
    }
    images_.emplace(path, texture);
    return texture;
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
