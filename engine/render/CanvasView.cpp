/*
 * Fits the reference canvas into a frame and converts between the two. The constructor fixes
 * scale, centre and canvas area once; the conversions then only read them, flipping y because
 * pixels grow downwards.
 */
#include "engine/render/CanvasView.h"

namespace engine {

namespace {

PixelRect intersect(PixelRect a, PixelRect b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

CanvasView::CanvasView(int pixel_width, int pixel_height)
    : width_(std::max(1, pixel_width)),
      height_(std::max(1, pixel_height)),
      scale_(std::min(width_ / reference_size.x, height_ / reference_size.y)),
      center_{width_ * 0.5f, height_ * 0.5f} {
    // A 1080 x 2400 frame has scale min(1, 1.25) = 1, so the canvas takes 1080 x 1920 pixels from
    // y = 240.
    int w = static_cast<int>(std::lround(reference_size.x * scale_));
    int h = static_cast<int>(std::lround(reference_size.y * scale_));
    area_ = {(width_ - w) / 2, (height_ - h) / 2, w, h};
}

Vec2 CanvasView::to_canvas(Vec2 pixel) const {
    return {(pixel.x - center_.x) / scale_, (center_.y - pixel.y) / scale_};
}

PixelRect CanvasView::pixel_rect(Vec2 canvas_min, Vec2 canvas_max) const {
    Vec2 top_left = to_pixels({canvas_min.x, canvas_max.y});
    Vec2 bottom_right = to_pixels({canvas_max.x, canvas_min.y});
    // Edges are rounded rather than sizes, so rectangles sharing a canvas edge meet without a gap
    // or overlap.
    int x0 = static_cast<int>(std::lround(top_left.x)), y0 = static_cast<int>(std::lround(top_left.y));
    int x1 = static_cast<int>(std::lround(bottom_right.x)),
        y1 = static_cast<int>(std::lround(bottom_right.y));
    return intersect({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)}, area_);
}

}  // namespace engine
