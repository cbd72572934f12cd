#pragma once
// The 2048 game's scene "2048", opened from the room's game panel at its build index.
#include "engine/scene/Scene.h"

void build_2048_scene(engine::Scene& scene);
