#pragma once
// The car chase's scene "CarChase" (build index 15).
#include "engine/scene/Scene.h"

void build_car_chase_scene(engine::Scene& scene);
