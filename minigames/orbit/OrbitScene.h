#pragma once
// The orbit game's scene "airplane".
#include "engine/scene/Scene.h"

void build_orbit_scene(engine::Scene& scene);
