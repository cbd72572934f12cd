/*
 * Plain arithmetic on the arguments with no state kept: the two conversions scale each axis on its
 * own, and the other functions place a spot and move the background by one frame.
 */
#include "opening_walk/walk_view.h"

namespace walk_view {

namespace {

constexpr float scroll_step = 12;
constexpr float scroll_bound_x = 3500;
constexpr float scroll_bound_y = 2529;

}  // namespace

engine::Vec3 pixels_of_canvas(engine::Vec2 canvas, engine::Vec2 screen) {
    return {(canvas.x + 540) * screen.x / 1080, (canvas.y + 960) * screen.y / 1920, 0};
}

engine::Vec3 canvas_of_pixels(engine::Vec3 pixels, engine::Vec2 screen) {
    // Halved as integers: a screen 721 pixels wide has its centre at 360, not 360.5.
    const float half_w = static_cast<float>(static_cast<int>(screen.x) / 2);
    const float half_h = static_cast<float>(static_cast<int>(screen.y) / 2);
    return {(pixels.x - half_w) * 1080 / screen.x, (pixels.y - half_h) * 1920 / screen.y, pixels.z};
}

engine::Vec3 spot_place(bool flat, engine::Random& random) {
    if (flat) {
        const float x = static_cast<float>(random.range_int(-460, 460));
        const float y = static_cast<float>(random.range_int(-550, 550));
        return {x, y, 100};
    }
    const float x = random.range_float(-4000, 3000);
    const float z = random.range_float(-3500, 3500);
    return {x, -5000, z};
}

engine::Vec3 scrolled(engine::Vec3 at, bool right, bool left, bool up, bool down) {
    // The bound is tested before the step, so from 0 x stops at -3504; right and left held
    // together cancel between the bounds.
    if (right && at.x > -scroll_bound_x) at.x -= scroll_step;
    if (left && at.x < scroll_bound_x) at.x += scroll_step;
    if (up && at.y > -scroll_bound_y) at.y -= scroll_step;
    if (down && at.y < scroll_bound_y) at.y += scroll_step;
    return at;
}

}  // namespace walk_view
