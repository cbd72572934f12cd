#pragma once
// How big a shop row draws an item's picture: large art is shrunk and small art blown up, judged by
// the picture's native size in pixels.
#include "engine/core/Math.h"

namespace shop_rules {

float row_image_scale(engine::Vec2 native_size);

}  // namespace shop_rules
