#pragma once
// The whack-a-mole scene "mole" (build index scene_index::whack_a_mole).
#include "engine/scene/Scene.h"

void build_whack_a_mole_scene(engine::Scene& scene);
