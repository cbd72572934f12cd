#include "platform/ads/HouseBanner.h"

#include <algorithm>

#include "platform/kit/WindowKit.h"

namespace platform {

namespace {

namespace palette = window_kit::palette;

constexpr float canvas_width = 1080;
constexpr float canvas_half_height = 960;
// A round outlined plate across the strip, a heart at its left before the line.
constexpr float plate_margin = 12;
constexpr float heart_side = 76;
constexpr int line_size = 40;

}  // namespace

engine::GameObject* HouseBanner::object() const {
    auto object = object_.lock();
    return object && !object->marked_for_destruction() ? object.get() : nullptr;
}

void HouseBanner::create(BannerPosition position) {
    destroy();
    window_kit::WindowKit kit(engine_);
    // The strip takes the taps that land on it, as a real banner does.
    engine::GameObject& strip = kit.screen(object_name, palette::cream);
    engine_.dont_destroy_on_load(strip);
    strip.set_size({canvas_width, height_});
    const engine::Vec2 plate_size{canvas_width - 2 * plate_margin, height_ - 2 * plate_margin};
    engine::GameObject& plate = kit.plate("house_banner_plate", strip, {0, 0}, plate_size, palette::butter);
    // Inside the plate's outline and shadow, however low the settings make the strip.
    const float inside = std::max(0.0f, plate_size.y - 24);
    const float heart_x = -plate_size.x / 2 + 30 + heart_side / 2;
    const float side = std::min(heart_side, inside);
    kit.picture("house_banner_heart", plate, "heart", {heart_x, 2}, {side, side * 0.93f});
    const float text_left = heart_x + heart_side / 2 + 16, text_right = plate_size.x / 2 - 40;
    kit.text("house_banner_text", plate, line_, {(text_left + text_right) / 2, 4},
             {text_right - text_left, inside}, line_size);
    object_ = strip.weak();
    move(position);
    strip.set_active(false);
}

void HouseBanner::set_visible(bool visible) {
    if (engine::GameObject* strip = object()) {
        strip->set_active(visible);
        if (visible) strip->set_as_last_sibling();
    }
}

void HouseBanner::move(BannerPosition position) {
    if (engine::GameObject* strip = object()) {
        float y = canvas_half_height - height_ / 2;
        strip->set_local_position({0, position == BannerPosition::top ? y : -y});
    }
}

void HouseBanner::destroy() {
    if (engine::GameObject* strip = object()) engine_.destroy(*strip);
    object_.reset();
}

}  // namespace platform
