#pragma once
// The card match's scene "card_game": its board of thirty cards, the time bar, the help and pause
// windows and the result frame's panel.
namespace engine {
class Scene;
}

void build_card_match_scene(engine::Scene& scene);
