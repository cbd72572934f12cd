#pragma once
// The match-3 puzzle's scene "3matching", opened from the room's game panel.
#include "engine/scene/Scene.h"

void build_match_three_scene(engine::Scene& scene);
