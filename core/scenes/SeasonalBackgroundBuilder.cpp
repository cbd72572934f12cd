#include <string>

#include "core/SceneKit.h"
#include "core/SharedServices.h"
#include "core/back_check.h"

namespace {

using scene_kit::Place;

// Layout: the room is three screens wide; one background image per screen, side
// by side.
const Place background_places[3]{
    {{-1080, 0}, {1080, 1920}},
    {{0, 0}, {1080, 1920}},
    {{1080, 0}, {1080, 1920}},
};
// The eight backgrounds: the four weeks of a month, then the holidays.
constexpr const char* background_atlas = "backgrounds";
constexpr const char* background_prefix_base = "back";

}  // namespace

back_check& build_seasonal_background(engine::Scene& scene, engine::GameObject& parent) {
    scene_kit::Kit kit(scene, background_atlas);
    auto& holder = kit.object("season_background", &parent);
    auto& background = holder.add_component<back_check>();
    for (size_t i = 0; i < background.back_img.size(); ++i) {
        background.back_img[i] = &kit.panel("back_img_" + std::to_string(i), &holder, background_places[i],
                                            scene_kit::palette::white);
    }
    background.back_sp = kit.frames<std::tuple_size_v<decltype(background.back_sp)>>(
        background_prefix_base, background_places[0].size);
    return background;
}
