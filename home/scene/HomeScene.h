#pragma once
// The home room scene, scene_index::home: the room with its furniture and pets, the heads-up display, the
// hub's menus and windows, the bag, the bath, the skin window and the edit mode. The layers above the
// room add their own objects to it through HomeSceneExtensions (home/HomeSceneParts.h).
#include "engine/scene/Scene.h"

void build_home_scene(engine::Scene& scene);
