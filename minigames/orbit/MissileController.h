#pragma once
// MissileController: one missile. Made at the launcher, it flies in a straight line towards the
// figure's place plus a point of the orbit 0.1 to 1.8 s of travel ahead, a fixed step each frame
// (longer from level 5 on). A coin it touches stays; the missile goes on and is gone 2 s later. The
// figure it touches is hit: the run is over. Once the level or the game has ended, any contact
// removes it.
#include "engine/Engine.h"
#include "engine/object/Component.h"
#include "engine/three_d/ContactHandler3D.h"

class MissileController : public engine::Component, public engine::ContactHandler3D {
  public:
    engine::Prefab explosionFx;
    engine::GameObject* target = nullptr;
    engine::Vec3 startingPosition;
    engine::Vec3 moveDirection;
    float positionPredictionX = 0, positionPredictionY = 0;

    void start() override;
    void update() override;
    void on_contact_enter_3d(engine::BoxCollider3D& other) override;
};
