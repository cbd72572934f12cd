#pragma once
// The triangles that draw an image: its rectangle cut into slices (one for a
// plain sprite, nine for a card whose corners keep their size), each slice
// cut again to the part a fill amount shows. Pure geometry, so every back end
// draws fills the same way.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace engine {

// A point of the object's rectangle (object units) and where it samples the
// sprite: u left to right, v top to bottom, both 0-1 over the sprite.
struct MeshVertex {
    Vec2 position;
    Vec2 uv;
};

using Polygon = std::vector<Vec2>;

// Lines that cut a rectangle into slices: xs with their us left to right, ys
// with their vs bottom to top. A plain sprite is one slice.
struct SliceGrid {
    std::vector<float> xs, us, ys, vs;
    static SliceGrid whole(Vec2 min, Vec2 max);
    // Corners of `border` object units keep their size; they sample
    // `border_uv` of the sprite on each side.
    static SliceGrid nine(Vec2 min, Vec2 max, float border, float border_uv);
};

struct FillSpec {
    FillMethod method = FillMethod::horizontal;
    int origin = 0;
    bool clockwise = true;
    float amount = 1;
};

// The part of the rectangle a fill shows, as convex pieces.
std::vector<Polygon> fill_region(const FillSpec& fill, Vec2 min, Vec2 max);

// The largest rectangle of the sprite's aspect (width / height) centred in min-max.
void fit_aspect(Vec2& min, Vec2& max, float aspect);

// Triangles (three vertices each) covering the slices inside the region.
std::vector<MeshVertex> image_mesh(const SliceGrid& grid, const std::vector<Polygon>& region);

}  // namespace engine
