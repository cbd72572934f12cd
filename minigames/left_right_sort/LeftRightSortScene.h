#pragma once
// The left/right sort scene "left_right" (build index scene_index::left_right_sort).
#include "engine/scene/Scene.h"

void build_left_right_sort_scene(engine::Scene& scene);
