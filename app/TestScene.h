#pragma once
// A small scene for checking the engine and the driver: a button that counts
// taps into a label, a draggable card, a name field, and texts in every script
// the game shows.
#include "engine/scene/Scene.h"

namespace app {

void build_test_scene(engine::Scene& scene);

// Opened instead of the boot with --first-scene driver_test.
inline constexpr int test_scene_index = 99;

}  // namespace app
