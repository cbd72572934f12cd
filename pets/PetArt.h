#pragma once
// The pets' frames from the sprite registry, asked for by the registry's array name: body arrays
// ("dog_sit_sprite", "cat_sp"), single sprites ("basic_cat_center") and overlay arrays, named after the
// pet, the worn kind and the animation ("dog_clothes_sitdown", "cat_hat_fishing"). A slot the registry
// has not filled (no art for it yet) shows a labelled placeholder of the body's or an overlay's size, so
// that the pet and what it wears still read on screen.
#include <string_view>

#include "engine/sprite/Sprite.h"

// Frame `index` of the named array; no sprite when the registry has no such array or frame.
engine::Sprite pet_frame(std::string_view array_name, int index);
