#include "core/BannerClearance.h"

#include <algorithm>
#include <vector>

#include "core/seams/Ads.h"
#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/CanvasView.h"
#include "engine/ui/Image.h"

namespace scene_kit {

namespace {

constexpr engine::Vec2 canvas_size = engine::CanvasView::reference_size;

// The banner's height in canvas units, none while there is no banner.
float banner_height() {
    const engine::Vec2 screen = engine::Engine::current().screen_size();
    if (!Ads::has_banner() || screen.x <= 0 || screen.y <= 0) return 0;
    const float scale = engine::CanvasView(static_cast<int>(screen.x), static_cast<int>(screen.y)).scale();
    return Ads::banner_height_px() / scale;
}

bool spans_width(const engine::GameObject& o) { return o.size().x >= canvas_size.x; }

// A picture over the whole screen, or one painted in bands across it; any other group that spans the
// screen only holds what stands on it.
bool is_ground(const engine::GameObject& o) {
    if (!spans_width(o) || o.size().y < canvas_size.y) return false;
    if (o.get_component<engine::Image>()) return true;
    const std::vector<engine::GameObject*> bands = o.children();
    return !bands.empty() && std::all_of(bands.begin(), bands.end(), [](const engine::GameObject* band) {
        return band->get_component<engine::Image>() && spans_width(*band);
    });
}

}  // namespace

void BannerClearance::update() {
    // What the layout keeps clear at the bottom maps onto the space above the real banner, the top
    // edge staying where it is.
    const float above_default = canvas_size.y - default_banner_height;
    const float wanted =
        std::min(1.0f, (canvas_size.y - std::max(banner_height(), default_banner_height)) / above_default);
    if (wanted == applied_) return;
    const float ratio = wanted / applied_;
    const float top = canvas_size.y / 2;
    for (engine::GameObject* o : game_object().children()) {
        if (is_ground(*o)) continue;
        engine::Vec3 p = o->local_position();
        p.x *= ratio;
        p.y = top - (top - p.y) * ratio;
        o->set_local_position(p);
        const engine::Vec3 s = o->local_scale();
        o->set_local_scale(engine::Vec3{s.x * ratio, s.y * ratio, s.z});
    }
    applied_ = wanted;
}

void keep_clear_of_bottom_banner(engine::GameObject& object) {
    engine::GameObject* canvas = &object;
    while (canvas->parent()) canvas = canvas->parent();
    if (!canvas->get_component<BannerClearance>()) canvas->add_component<BannerClearance>();
}

}  // namespace scene_kit
