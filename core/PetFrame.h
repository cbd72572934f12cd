#pragma once
// Showing a pet's frame on an image. Body frames share one canvas centred on the pet; a worn item's frame
// is cut to what it draws and carries the pet's centre as its pivot. The image takes the frame's own size
// and stands on its pivot, so an item image placed at the body's centre sits on the body in every pose.
#include <array>

#include "engine/sprite/Sprite.h"

namespace engine {
class Image;
}

// Sets the image's sprite (none clears it), its size and pivot; a null image is left alone.
void show_pet_frame(engine::Image* image, const engine::Sprite& frame);

// Shows each of the pet's worn-item images (clothes, neckwear, hat) whose slot the pet wears something in,
// and hides the others; null images are left alone.
void show_worn_layers(const std::array<engine::Image*, 3>& layers, bool dog);
