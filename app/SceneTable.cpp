#include "app/SceneTable.h"

#include "app/TestScene.h"
#include "core/scenes/CoreScenes.h"
#include "home/scene/HomeScene.h"
#include "opening_walk/scenes/OpeningWalkScenes.h"
#include "shop/scene/ShopScene.h"

namespace app {

void register_scenes(engine::SceneManager& scenes) {
    scenes.register_scene(logo_scene_index, "logo", build_logo_scene);
    shop_scene::extend_home_scene();
    scenes.register_scene(home_scene_index, "home", build_home_scene);
    scenes.register_scene(loading_scene_index, "loading", build_loading_scene);
    scenes.register_scene(walk_scene_index, "take_a_walk", build_walk_scene);
    scenes.register_scene(opening_scene_index, "opening", build_opening_scene);
    scenes.register_scene(test_scene_index, "driver_test", build_test_scene);
}

}  // namespace app
