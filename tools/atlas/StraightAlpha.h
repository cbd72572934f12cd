#pragma once
// Cairo keeps colour multiplied by alpha; PNG files and every image loader
// expect it straight, or each soft edge would darken once loaded. This turns
// a cairo image into straight-alpha RGBA.
#include "engine/sdl/PngFile.h"

typedef struct _cairo_surface cairo_surface_t;

namespace atlas_tool {

engine::RgbaImage straight_rgba(cairo_surface_t* image);

}  // namespace atlas_tool
