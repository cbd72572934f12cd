#include "core/loading.h"
#include "core/scenes/CoreScenes.h"
#include "core/scenes/SceneParts.h"

namespace {

using scene_parts::Place;

const Place paw_place{{0, 120}, {240, 240}};
const Place label_place{{0, -120}, {800, 100}};

}  // namespace

void build_loading_scene(engine::Scene& scene) {
    auto& root = scene_parts::canvas(scene);
    scene_parts::image(scene, "loading_paw", &root, paw_place, scene_parts::blush);
    auto& label = scene_parts::text(scene, "progressLabel", &root, label_place, "Loading...0%", 56);
    auto& loader = scene.create("loading", &root).add_component<loading>();
    loader.progressLabel = &label;
}
