#include "platform/ads/HouseBanner.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {

namespace {

constexpr float canvas_width = 1080;
constexpr float canvas_half_height = 960;

}  // namespace

engine::GameObject* HouseBanner::object() const {
    auto object = object_.lock();
    return object && !object->marked_for_destruction() ? object.get() : nullptr;
}

void HouseBanner::create(BannerPosition position) {
    destroy();
    engine::GameObject& strip = engine_.create_object(object_name);
    engine_.dont_destroy_on_load(strip);
    strip.set_size({canvas_width, height_});
    strip.add_component<engine::Image>().color = engine::Color{0.98f, 0.85f, 0.35f, 1};
    engine::GameObject& label = engine_.create_object("house_banner_text", &strip);
    label.set_size({canvas_width - 40, height_});
    label.add_component<engine::Text>(line_, 40).color = engine::Color{0.2f, 0.15f, 0.1f, 1};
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
