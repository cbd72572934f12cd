/*
 * Keeps a texture for each sprite region at each level of detail, decoding on the RegionDecoder's
 * threads and creating textures on the caller's. load_all queues what is neither in regions_ nor
 * in pending_, and keep_finished takes completed jobs and moves their keys from pending_ to
 * regions_. Each use stamps a region with the current frame, and release_unused_for destroys those
 * whose stamp is too old. The store also draws the two card textures itself, on first request.
 */
#include "engine/sdl/TextureStore.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/core/FrameCosts.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Whether a point lies in the square [inset, size - inset] with corners
// rounded to radius - inset.
bool inside_card(float x, float y, float inset) {
    float lo = inset, hi = TextureStore::card_size - inset;
    float r = TextureStore::card_corner - inset;
    if (x < lo || x > hi || y < lo || y > hi) return false;
    // The nearest point of the inner square that holds the corner circles' centres. Along the
    // straight sides the distance to it stays within r; only in a corner does the circle cut
    // points off.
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

}  // namespace

TextureStore::TextureStore(SDL_Renderer* renderer)
    : renderer_(renderer), software_(is_software(renderer)), decoder_(native_format_of(renderer)) {
    // Set the PNG decoder up here, before any decode runs on another thread.
    IMG_Init(IMG_INIT_PNG);
    // The decoding threads share the one allocator pool, so what a freed
    // atlas leaves is given back with it instead of staying in a pool of
    // each thread.
    mallopt(M_ARENA_MAX, 1);
}

TextureStore::~TextureStore() {
    for (auto& [key, kept] : regions_) {
        if (kept.region.texture) SDL_DestroyTexture(kept.region.texture);
    }
    if (card_face_) SDL_DestroyTexture(card_face_);
    if (card_ring_) SDL_DestroyTexture(card_ring_);
}

// Detail is part of the key, so one sprite shown at two scales has two separate regions.
TextureStore::Key TextureStore::key_of(const SpriteData& sprite) const {
    return {sprite.texture, sprite.x, sprite.y, sprite.width, sprite.height, detail_quarters_};
}

void TextureStore::set_detail(float pixels_per_unit) {
    // Rounds up to quarters so a region is not decoded smaller than it shows: 0.6 gives 3, and 2.0
    // is held at 4, the sheet's full size. The small amount taken off keeps 0.50001 at 2 quarters
    // instead of 3.
    detail_quarters_ = std::clamp(static_cast<int>(std::ceil(pixels_per_unit * 4 - 1e-3f)), 1, 4);
}

const TextureStore::Region& TextureStore::region(const SpriteData& sprite) {
    Key key = key_of(sprite);
    auto it = regions_.find(key);
    if (it == regions_.end()) {
        // Blocks until the region is decoded. A failed decode also leaves an entry, with a null
        // texture, so the second find succeeds.
        load_all({&sprite}, Wait::for_all);
        it = regions_.find(key);
    }
    it->second.last_frame = frame_;
    return it->second.region;
}

bool TextureStore::load_all(const std::vector<const SpriteData*>& sprites, Wait wait) {
    ask_for(sprites);
    // Only the regions asked for are waited for, never others still on their way.
    if (!pending_.empty()) keep_finished(false);
    const bool ready = mark_used(sprites);
    if (ready || wait == Wait::for_none) return ready;
    // take_finished(true) waits for every job added so far, so afterwards each sprite asked for
    // has an entry, even if its texture is null.
    keep_finished(true);
    return mark_used(sprites);
}

bool TextureStore::mark_used(const std::vector<const SpriteData*>& sprites) {
    bool all = true;
    for (const SpriteData* sprite : sprites) {
        auto it = regions_.find(key_of(*sprite));
        if (it == regions_.end()) {
            // The loop goes on after a miss, because the regions already here still need their
            // stamp to survive while the others are decoded.
            all = false;
        } else {
            it->second.last_frame = frame_;
        }
    }
    return all;
}

void TextureStore::ask_for(const std::vector<const SpriteData*>& sprites) {
    std::map<std::string, RegionDecoder::Job> by_sheet;
    for (const SpriteData* sprite : sprites) {
        Key key = key_of(*sprite);
        if (regions_.contains(key) || pending_.contains(key)) continue;
        // Marked before the job is queued, so the same sprite twice in one list, or asked for
        // again while decoding, is queued once.
        pending_.insert(key);
        RegionDecoder::Job& job = by_sheet[sprite->texture];
        job.sheet = sprite->texture;
        job.asks.push_back({sprite->x, sprite->y, sprite->width, sprite->height});
        // Quarters become a share, as 3 becomes 0.75, and keep turns it back with lround to
        // rebuild the same key.
        job.detail = static_cast<float>(detail_quarters_) / 4;
    }
    for (auto& [sheet, job] : by_sheet) decoder_.add(std::move(job));
}

void TextureStore::keep_finished(bool wait_for_all) {
    std::vector<RegionDecoder::Job> finished = decoder_.take_finished(wait_for_all);
    if (finished.empty()) return;
    const TimedCost timed(FrameCost::textures);
    for (RegionDecoder::Job& job : finished) {
        for (size_t i = 0; i < job.asks.size(); ++i)
            keep(job.sheet, job.asks[i], job.detail, job.cuts[i], job.error);
    }
    let_decoded_atlases_go();
}

// Takes over the cut's surface and files the result under its key, whether or not a texture came
// of it. Keeping the failures stops a broken sheet from being decoded again on every request.
void TextureStore::keep(const std::string& sheet, const RegionDecoder::Ask& ask, float detail,
                        RegionDecoder::Cut& cut, const std::string& error) {
    Region region;
    if (cut.surface) {
        region.frame = cut.frame;
        region.opaque = cut.opaque;
        region.texture =
            software_ ? streaming_copy(cut.surface) : SDL_CreateTextureFromSurface(renderer_, cut.surface);
        SDL_FreeSurface(cut.surface);
        cut.surface = nullptr;
    }
    if (region.texture) {
        region.copies_unblended = region.opaque && software_;
        SDL_SetTextureBlendMode(region.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(region.texture, SDL_ScaleModeLinear);
    } else if (!error.empty() && unreadable_.insert(sheet).second) {
        // The insert succeeds only the first time for a sheet, so many failed regions of one sheet
        // write one log line.
        log("sprites: cannot load " + sheet + ": " + error);
    }
    // Built from the job's own detail, not the current one: set_detail may have been called since
    // the request, and the pending key would then never be erased.
    Key key{sheet, ask.x, ask.y, ask.width, ask.height, static_cast<int>(std::lround(detail * 4))};
    pending_.erase(key);
    regions_.insert_or_assign(std::move(key), Kept{region, frame_});
}

void TextureStore::release_unused_for(uint64_t frames) {
    const TimedCost timed(FrameCost::textures);
    bool released = false;
    for (auto it = regions_.begin(); it != regions_.end();) {
        // With `frames` at 2, a region last used in frame 10 stays through frame 12 and goes in
        // frame 13.
        if (it->second.last_frame + frames >= frame_) {
            ++it;
            continue;
        }
        if (it->second.region.texture) SDL_DestroyTexture(it->second.region.texture);
        it = regions_.erase(it);
        released = true;
    }
    if (released) let_decoded_atlases_go();
}

void TextureStore::let_decoded_atlases_go() {
    // A decoded region or sheet is up to tens of megabytes; the allocator would keep
    // the freed pages instead of giving them back.
    malloc_trim(0);
}

SDL_Texture* TextureStore::streaming_copy(SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, surface->format->format, SDL_TEXTUREACCESS_STREAMING,
                                             surface->w, surface->h);
    // If creating or filling the streaming texture fails, the plain copy below is tried; the
    // result is null only if that fails too. The caller still owns the surface.
    if (texture && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    return texture ? texture : SDL_CreateTextureFromSurface(renderer_, surface);
}

SDL_Texture* TextureStore::card_face() {
    // Made once and then reused until the destructor; after a failure the pointer stays null, so
    // the next call tries again.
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
                    // The ring covers the band from the card's edge to card_outline inside it. The
                    // face ends halfway through that band, so the two overlap when drawn together
                    // and no gap shows between them.
                    bool in = ring ? inside_card(px, py, 0) && !inside_card(px, py, card_outline)
                                   : inside_card(px, py, card_outline / 2.0f);
                    covered += in;
                }
            }
            // Eight of the 16 samples inside give 8 * 255 / 16 = 127, about half opaque.
            uint32_t alpha = static_cast<uint32_t>(covered * 255 / (samples * samples));
            pixels[y * card_size + x] = alpha << 24 | 0xFFFFFF;
        }
    }
    // This surface borrows `pixels` instead of copying them, so the texture must be made and the
    // surface freed before the vector goes out of scope.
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
