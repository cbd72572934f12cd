#pragma once
// Builders of the boot scene "logo" and the loader scene "loading".
#include "engine/scene/Scene.h"

void build_logo_scene(engine::Scene& scene);
void build_loading_scene(engine::Scene& scene);
