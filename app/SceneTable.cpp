#include "app/SceneTable.h"

#include "app/TestScene.h"

namespace app {

void register_scenes(engine::SceneManager& scenes) {
    // Until the boot scene exists, the game opens on the driver's test scene.
    scenes.register_scene(0, "driver_test", build_test_scene);
}

}  // namespace app
