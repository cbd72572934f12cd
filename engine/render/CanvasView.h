#pragma once
// Where the 1080 x 1920 reference canvas lies in a frame of pixels: scaled to
// fit whole and centred, the rest of the frame letterboxed. Canvas units have
// their origin at the canvas centre and y up; pixels start top left, y down.
#include "engine/core/Math.h"

namespace engine {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

class CanvasView {
  public:
    static constexpr Vec2 reference_size{1080, 1920};

    CanvasView(int pixel_width, int pixel_height);

    int pixel_width() const { return width_; }
    int pixel_height() const { return height_; }
    float scale() const { return scale_; }  // pixels per canvas unit
    Vec2 to_pixels(Vec2 canvas) const {
        return {center_.x + canvas.x * scale_, center_.y - canvas.y * scale_};
    }
    Vec2 to_canvas(Vec2 pixel) const;
    // The canvas's own area of the frame, whole pixels.
    PixelRect canvas_area() const { return area_; }
    // A canvas-space rectangle in whole pixels, cut to the canvas area.
    PixelRect pixel_rect(Vec2 canvas_min, Vec2 canvas_max) const;

  private:
    int width_, height_;
    float scale_;
    Vec2 center_;
    PixelRect area_;
};

}  // namespace engine
