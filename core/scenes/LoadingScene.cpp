/*
 * Builds the loading screen, a paw, dots and a progress label on one canvas, and adds the loading
 * component that holds the label.
 */
#include "core/SceneKit.h"
#include "core/loading.h"
#include "core/logo.h"
#include "core/scenes/CoreScenes.h"

namespace {

using scene_kit::Place;

const Place paw_place{{0, 140}, {320, 320}};
const Place dots_place{{0, -80}, {240, 60}};
const Place label_place{{0, -190}, {800, 100}};

}  // namespace

void build_loading_scene(engine::Scene& scene) {
    scene_kit::Kit kit(scene, "loading");
    auto& root = kit.canvas();
    kit.picture("loading_paw", &root, paw_place);
    kit.picture("loading_dots", &root, dots_place);
    // Made before the loader, which keeps a pointer to it; it opens with the text for progress 0.
    auto& label =
        kit.text("progressLabel", &root, label_place, loading::progress_text(0, logo::language), 56);
    auto& loader = scene.create("loading", &root).add_component<loading>();
    loader.progressLabel = &label;
}
