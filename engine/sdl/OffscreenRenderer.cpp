/*
 * Paints draw lists onto a surface in memory and reads the pixels back from it. The surface, the
 * software renderer on it and the painter are made in that order, each needing the one before, and
 * are torn down in reverse. Saving and reading always show the last frame presented.
 */
#include "engine/sdl/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "engine/sdl/Painter.h"

namespace engine {

struct OffscreenRenderer::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;

    ~Impl() {
        painter.reset();  // its textures belong to the renderer
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

OffscreenRenderer::OffscreenRenderer(int width, int height) : impl_(std::make_unique<Impl>()) {
    // A width or height below 1 becomes 1, so width() and height() can differ from what was asked.
    impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (impl_->surface) impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
    // Catches both failures, since without a surface the renderer stays null too. The Impl already
    // exists, so its destructor frees whatever was made.
    if (!impl_->renderer) throw std::runtime_error(std::string("offscreen renderer: ") + SDL_GetError());
    SDL_Surface* surface = impl_->surface;
    impl_->painter = std::make_unique<Painter>(impl_->renderer, TextureStore::Wait::for_all,
                                               [surface] { return surface; });
}

OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::present(const DrawList& list) {
    impl_->painter->paint(list, impl_->surface->w, impl_->surface->h);
    // SDL queues its drawing; without the flush the surface could lack part of the frame.
    SDL_RenderFlush(impl_->renderer);
}

bool OffscreenRenderer::save_png(const std::string& path, std::string& error) {
    if (IMG_SavePNG(impl_->surface, path.c_str()) == 0) return true;
    error = path + ": " + IMG_GetError();
    return false;
}

int OffscreenRenderer::width() const { return impl_->surface->w; }

int OffscreenRenderer::height() const { return impl_->surface->h; }

std::vector<uint8_t> OffscreenRenderer::rgba() const {
    const SDL_Surface* s = impl_->surface;
    std::vector<uint8_t> out(static_cast<size_t>(s->w) * s->h * 4);
    // The surface's rows may be padded to its pitch, while the output rows are packed: 1080 x 1920
    // gives 8,294,400 bytes.
    SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_RGBA32, out.data(),
                      s->w * 4);
    return out;
}

}  // namespace engine
