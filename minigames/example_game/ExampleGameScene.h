#pragma once
// The example mini-game's scene "example_game", opened by developers with --first-scene example_game.
#include "engine/scene/Scene.h"

void build_example_game_scene(engine::Scene& scene);
