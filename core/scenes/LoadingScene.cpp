#include "core/SceneKit.h"
#include "core/loading.h"
#include "core/scenes/CoreScenes.h"

namespace {

using scene_kit::Place;

const Place paw_place{{0, 120}, {240, 240}};
const Place label_place{{0, -120}, {800, 100}};

}  // namespace

void build_loading_scene(engine::Scene& scene) {
    scene_kit::Kit kit(scene, "loading");
    auto& root = kit.canvas();
    kit.cover("loading_paw", &root, paw_place, scene_kit::palette::blush);
    auto& label = kit.text("progressLabel", &root, label_place, "Loading...0%", 56);
    auto& loader = scene.create("loading", &root).add_component<loading>();
    loader.progressLabel = &label;
}
