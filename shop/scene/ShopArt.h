#pragma once
// The shop's pictures: each catalog item's picture (atlas "shop_" + its category, "wall_3",
// "cat_hat_12", ...) at the size of the room image it is shown on, and the shop's icons (atlas "shop").
// Art the assets lack is a labelled stand-in of the same size.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sprite/Sprite.h"

namespace shop_art {

// The native size of a category's pictures.
engine::Vec2 item_size(std::string_view kind);
// The room shows its wallpaper and floor at this scale of their pictures.
inline constexpr float room_surface_scale = 4;
std::vector<engine::Sprite> items(std::string_view kind, int count);
engine::Sprite icon(const std::string& name, engine::Vec2 size = {100, 100});

}  // namespace shop_art
