#pragma once
// A UI image: a sprite (or a plain tinted rectangle without one) stretched
// over its object's rectangle, optionally filled only in part.
#include "engine/sprite/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { horizontal, vertical, radial_90, radial_180, radial_360 };

class Image : public Graphic {
  public:
    Image() = default;
    explicit Image(Sprite s) : sprite(std::move(s)) {}

    Sprite sprite;
    bool filled = false;  // draw only fill_amount of the image
    FillMethod fill_method = FillMethod::horizontal;
    int fill_origin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top
    bool fill_clockwise = true;
    float fill_amount = 1.0f;  // kept as set; drawing clamps to 0-1
    bool preserve_aspect = false;
    // A picture waiting for the sprite the game gives it draws nothing until then, where a panel without
    // a sprite is its flat rectangle.
    bool blank_without_sprite = false;

    // Sizes the object's rectangle to the sprite's native size.
    void set_native_size();
    void set_sprite(Sprite s) { sprite = std::move(s); }

    void draw(DrawList& list) const override;
};

}  // namespace engine
