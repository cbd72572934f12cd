#pragma once
// The bullet dodge's scene "avoid": the field, the pet the player drags, the pool of bullets, the start,
// help and pause windows and the result frame's panel.
namespace engine {
class Scene;
}

void build_bullet_dodge_scene(engine::Scene& scene);
