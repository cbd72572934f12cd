#pragma once
// The race scenes: the dog's "multi" at build index 11 and the cat's "muti_cat_1" at 12.
#include "engine/scene/Scene.h"

void build_dog_race_scene(engine::Scene& scene);
void build_cat_race_scene(engine::Scene& scene);
