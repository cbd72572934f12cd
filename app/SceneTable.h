#pragma once
// The game's scenes by build index and name.
#include "engine/scene/SceneManager.h"

namespace app {

void register_scenes(engine::SceneManager& scenes);

}  // namespace app
