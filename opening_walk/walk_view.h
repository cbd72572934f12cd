#pragma once
// The geometry of the walk's views: screen pixels and the canvas's units, where a spot is scattered,
// and the flat view's scroll.
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace walk_view {

// A canvas point (1080 by 1920 around its centre) in screen pixels.
engine::Vec3 pixels_of_canvas(engine::Vec2 canvas, engine::Vec2 screen);
// Screen pixels in the canvas units the pet and the drops are placed in, around the screen's integer
// centre; z is kept.
engine::Vec3 canvas_of_pixels(engine::Vec3 pixels, engine::Vec2 screen);

// A spot's place: on the flat picture, or in the camera view's space below the camera.
engine::Vec3 spot_place(bool flat, engine::Random& random);

// The flat view's background after one frame of the arrows held: 12 units a frame against each arrow,
// within its bounds.
engine::Vec3 scrolled(engine::Vec3 at, bool right, bool left, bool up, bool down);

}  // namespace walk_view
