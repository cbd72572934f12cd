#pragma once
// The stacking game's scene "top" (build index 14).
#include "engine/scene/Scene.h"

void build_stacking_scene(engine::Scene& scene);
