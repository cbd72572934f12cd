#pragma once
// The poo dodge scene "poo_game" (build index scene_index::poo_dodge).
#include "engine/scene/Scene.h"

void build_poo_dodge_scene(engine::Scene& scene);
