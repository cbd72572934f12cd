/*
 * Moves pixels between PNG files and tightly packed RGBA byte vectors through temporary SDL
 * surfaces, each freed before its function returns.
 */
#include "engine/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

bool read_png(const std::filesystem::path& path, RgbaImage& image, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // RGBA32 means bytes in R, G, B, A order on either endianness, whatever format the file had. A
    // failed load or conversion ends in the same null check, with image still untouched.
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        error = path.string() + ": " + IMG_GetError();
        return false;
    }
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
        // Surface rows may be padded, so they start pitch bytes apart, while the vector has no
        // gaps: at width 3, row 2 goes to byte 24.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, image.pixels.begin() + static_cast<ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return true;
}

bool write_png(const std::filesystem::path& path, const RgbaImage& image, std::string& error) {
    // SDL only reads the pixels, though its signature asks for writable ones.
    auto* pixels = const_cast<uint8_t*>(image.pixels.data());
    // The surface borrows the vector's memory, which must hold width * height * 4 bytes; freeing
    // the surface leaves it alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) error = path.string() + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
