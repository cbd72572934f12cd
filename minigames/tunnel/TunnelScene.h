#pragma once
// The tunnel game's scene "zigzag".
#include "engine/scene/Scene.h"

void build_tunnel_scene(engine::Scene& scene);
