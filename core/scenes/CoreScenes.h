#pragma once
// Builders of the boot scene "logo" and the loader scene "loading".
#include "engine/scene/Scene.h"

void build_logo_scene(engine::Scene& scene);
void build_loading_scene(engine::Scene& scene);

// Build indices of the scenes this layer owns; "loading" is opened by name.
inline constexpr int logo_scene_index = 0;
inline constexpr int loading_scene_index = 19;
