#pragma once
// A UI image: a sprite (or a plain tinted rectangle without one) stretched
// over its object's rectangle, optionally filled only in part.
#include <array>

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
    // A panel without a sprite draws this frame instead of its flat rectangle, when it has one: the
    // frame's corners and edges keep their size (`frame_border` pixels of it at each side) and its middle
    // stretches, so a rounded outline stays round on a panel of any size. The frame's middle is plain
    // white, so it is filled in the panel's colour rather than copied. A filled image stays flat.
    Sprite frame;
    int frame_border = 0;

    // Sizes the object's rectangle to the sprite's native size.
    void set_native_size();
    void set_sprite(Sprite s) { sprite = std::move(s); }

    void draw(DrawList& list) const override;

  private:
    // The frame cut into its nine parts, made again when the frame or its border changes.
    struct FrameParts {
        const SpriteData* from = nullptr;
        int border = -1;
        std::array<Sprite, 9> parts;
    };
    const FrameParts& frame_parts() const;
    void draw_frame(DrawList& list) const;
    mutable FrameParts frame_parts_;
};

}  // namespace engine
