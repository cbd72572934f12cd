#pragma once
// The ice cup game's scene "ice": the sky the cups climb, the camera with the triggers under its view,
// the score, the scene's own menu and the result frame's panel.
namespace engine {
class Scene;
}

void build_ice_cup_scene(engine::Scene& scene);
