#pragma once
// The 3-D layer's contacts: once per engine frame, in the physics phase, it
// finds the pairs of active, enabled box colliders that overlap (touching
// counts; two boxes of one object never meet) and tells the ContactHandler3D
// components on both objects: first the pairs that came apart (exit), then
// the new ones (enter), each pair in the order its colliders were made.
// Nothing moves or is pushed apart; a frame of zero scaled time (time scale
// 0) finds nothing new. A destroyed collider's contacts end without a call.
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace engine {

class BoxCollider3D;

class Physics3D : public EngineModule {
  public:
    explicit Physics3D(Engine& engine);

    // The pairs touching after the last step, in the order they were found.
    const std::vector<std::pair<BoxCollider3D*, BoxCollider3D*>>& contacts() const { return contacts_; }

    void physics_step() override;
    void component_attached(Component& component) override;
    void component_destroyed(Component& component) override;

  private:
    void tell(BoxCollider3D& self, BoxCollider3D& other, bool enter);

    Engine& engine_;
    std::vector<BoxCollider3D*> colliders_;  // creation order
    std::vector<std::pair<BoxCollider3D*, BoxCollider3D*>> contacts_;
};

inline Physics3D& physics_3d() { return Engine::current().module<Physics3D>(); }

}  // namespace engine
