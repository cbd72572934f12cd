#include <string>

#include "core/back_check.h"
#include "core/scenes/SceneParts.h"
#include "core/scenes/SharedServices.h"
#include "engine/sprite/SpriteLibrary.h"

namespace {

using scene_parts::Place;

// Layout: the room is three screens wide; one background image per screen, side
// by side.
const Place background_places[3]{
    {{-1080, 0}, {1080, 1920}},
    {{0, 0}, {1080, 1920}},
    {{1080, 0}, {1080, 1920}},
};
// The eight backgrounds: the four weeks of a month, then the holidays.
constexpr const char* background_atlas = "backgrounds";
constexpr const char* background_prefix = "back_";

}  // namespace

back_check& build_seasonal_background(engine::Scene& scene, engine::GameObject& parent) {
    auto& holder = scene.create("season_background", &parent);
    auto& background = holder.add_component<back_check>();
    for (size_t i = 0; i < background.back_img.size(); ++i) {
        auto& img = scene_parts::image(scene, "back_img_" + std::to_string(i), &holder, background_places[i]);
        img.raycast_target = false;
        background.back_img[i] = &img;
    }
    auto& library = engine::SpriteLibrary::current();
    for (size_t s = 0; s < background.back_sp.size(); ++s) {
        background.back_sp[s] = library.sprite_or_placeholder(
            background_atlas, background_prefix + std::to_string(s), background_places[0].size);
    }
    return background;
}
