#pragma once
// The pets' frames as the sprite registry holds them, asked for by the registry's array name: body arrays
// ("dog_sit_sprite", "cat_sp"), overlay arrays ("dog_clothes_sitdown", "cat_hat_fishing") and single
// sprites ("basic_cat_center"). A name the registry does not hold gives no frames.
#include <span>
#include <string_view>

#include "engine/sprite/Sprite.h"

std::span<const engine::Sprite> pet_frames(std::string_view array_name);
// Frame `index` of an array, or no sprite when the array has no such frame.
engine::Sprite pet_frame(std::string_view array_name, int index);
