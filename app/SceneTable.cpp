#include "app/SceneTable.h"

#include "app/TestScene.h"
#include "core/SceneIndex.h"
#include "core/scenes/CoreScenes.h"
#include "home/scene/HomeScene.h"
#include "minigames/whack_a_mole/WhackAMoleScene.h"
#include "opening_walk/scenes/OpeningWalkScenes.h"
#include "shop/scene/ShopScene.h"

namespace app {

void register_scenes(engine::SceneManager& scenes) {
    scenes.register_scene(scene_index::logo, "logo", build_logo_scene);
    shop_scene::extend_home_scene();
    scenes.register_scene(scene_index::home, "home", build_home_scene);
    scenes.register_scene(scene_index::loading, "loading", build_loading_scene);
    scenes.register_scene(scene_index::walk, "take_a_walk", build_walk_scene);
    scenes.register_scene(scene_index::opening, "opening", build_opening_scene);
    scenes.register_scene(scene_index::whack_a_mole, "mole", build_whack_a_mole_scene);
    scenes.register_scene(test_scene_index, "driver_test", build_test_scene);
}

}  // namespace app
