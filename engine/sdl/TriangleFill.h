#pragma once
// Fills triangles straight into a 32-bit ARGB surface: what the software renderer's own geometry call
// does, at a fraction of its cost. That one tests every pixel of a triangle's bounding box (a long thin
// wall of a tunnel crosses most of the screen) and blends each pixel through its generic per-format
// path; this one walks only the rows and spans inside the triangle, with the corners' colours and
// texture points interpolated across it, the texture read at the nearest texel, and blends as
// SDL_BLENDMODE_BLEND does. A pixel is filled when its centre lies inside; triangles that share an edge
// fill each pixel along it once, so a mesh shows no seam and blends nothing twice.
#include <SDL.h>

#include <cstdint>

namespace engine {

// A texture's pixels, ARGB8888, `pitch` in pixels.
struct TexelSource {
    const uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0, height = 0;
};

// Fills the triangles (three vertices each; positions in the target's pixels, texture points 0-1 over
// the whole texture) within the clip. With no texture each corner's colour is drawn; with one the
// texel is tinted by it. `blend` false writes the result as it is. The target must be ARGB8888 and
// locked or not needing a lock.
void fill_triangles(SDL_Surface& target, const SDL_Rect& clip, const SDL_Vertex* vertices, int count,
                    const TexelSource* texture, bool blend);

}  // namespace engine
