/*
 * Builds the boot screen with two mascots over a title, then hands both images and their frame
 * sets to the logo component.
 */
#include "core/SceneKit.h"
#include "core/logo.h"
#include "core/scenes/CoreScenes.h"

namespace {

using scene_kit::Place;

constexpr const char* logo_atlas = "logo";

// Layout of the boot scene: two mascots side by side over the title.
const Place zelo_place{{-180, 80}, {320, 320}};
const Place kofi_place{{180, 80}, {320, 320}};
const Place title_place{{0, -220}, {900, 140}};

}  // namespace

void build_logo_scene(engine::Scene& scene) {
    scene_kit::Kit kit(scene, logo_atlas);
    auto& root = kit.canvas();
    auto& zelo = kit.cover("zelo", &root, zelo_place, scene_kit::palette::white);
    auto& kofi = kit.cover("kofi", &root, kofi_place, scene_kit::palette::white);
    kit.text("title", &root, title_place, "Fenlowe", 96);

    auto& boot = scene.create("logo", &root).add_component<logo>();
    boot.zelo = &zelo;
    boot.kofi = &kofi;
    // The frame count comes from the array's own type, so resizing the array in logo also changes
    // how many frames are asked for here.
    boot.zelo_sprite = kit.frames<std::tuple_size_v<decltype(boot.zelo_sprite)>>("zelo", zelo_place.size);
    boot.kofi_sprite = kit.frames<std::tuple_size_v<decltype(boot.kofi_sprite)>>("kofi", kofi_place.size);
    zelo.sprite = boot.zelo_sprite[0];
    // The two start on different frames, 0 and 2, so kofi_sprite needs at least three entries.
    kofi.sprite = boot.kofi_sprite[2];
}
