#pragma once
// TowerView: draws the stacking game through the 3-D layer. Each frame it gathers every shown block,
// falling piece and perfect-landing ring into one mesh seen by the main camera (its faces shaded by the
// way they turn, tinted with their block's colour, textured with the block skin at the block's texture
// points), block by block, the lower first and at one height the farther first, with only the faces
// turned to the camera, so that the sliding block shows over the tower's top; and it
// paints the background's bands from the colour controller's top colour down to its bottom one.
#include <vector>

#include "engine/object/Component.h"

namespace engine {
class GameObject;
class Image;
class MeshRenderer3D;
}  // namespace engine

class ColorController;
class ObjectPooler;

class TowerView : public engine::Component {
  public:
    engine::MeshRenderer3D* tower = nullptr;
    std::vector<engine::Image*> sky;
    ObjectPooler* pools = nullptr;
    ColorController* colours = nullptr;
    // Blocks outside the pools: the pedestal and the start block.
    std::vector<engine::GameObject*> fixed;

    void late_update() override;

  private:
    void add_block(const engine::GameObject& block);
};
