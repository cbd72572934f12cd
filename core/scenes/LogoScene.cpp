#include "core/logo.h"
#include "core/scenes/CoreScenes.h"
#include "core/scenes/SceneParts.h"

namespace {

using scene_parts::Place;

// Layout of the boot scene: two mascots side by side over the title.
const Place zelo_place{{-180, 80}, {320, 320}};
const Place kofi_place{{180, 80}, {320, 320}};
const Place title_place{{0, -220}, {900, 140}};

}  // namespace

void build_logo_scene(engine::Scene& scene) {
    auto& root = scene_parts::canvas(scene);
    auto& zelo = scene_parts::image(scene, "zelo", &root, zelo_place);
    auto& kofi = scene_parts::image(scene, "kofi", &root, kofi_place);
    scene_parts::text(scene, "title", &root, title_place, "Fenlowe", 96);

    auto& boot = scene.create("logo", &root).add_component<logo>();
    boot.zelo = &zelo;
    boot.kofi = &kofi;
    for (size_t i = 0; i < boot.zelo_sprite.size(); ++i) {
        boot.zelo_sprite[i] = engine::Sprite::placeholder("zelo_" + std::to_string(i), zelo_place.size);
    }
    for (size_t i = 0; i < boot.kofi_sprite.size(); ++i) {
        boot.kofi_sprite[i] = engine::Sprite::placeholder("kofi_" + std::to_string(i), kofi_place.size);
    }
    zelo.sprite = boot.zelo_sprite[0];
    kofi.sprite = boot.kofi_sprite[2];
}
