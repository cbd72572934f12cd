#pragma once
// Builders of the adoption story scene "opening" and the walk scene "take_a_walk".
#include "engine/scene/Scene.h"

void build_opening_scene(engine::Scene& scene);
void build_walk_scene(engine::Scene& scene);
