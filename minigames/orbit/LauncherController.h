#pragma once
// LauncherController: the launcher in the middle of the orbit. Once the run has started it fires a
// missile ("Missile") each interval (shorter with the level, never under 0.35 s) and spins, faster with
// the level, the way the figure runs.
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

class LauncherController : public engine::Component {
  public:
    engine::Prefab missile;
    // Where missiles fly (the orbit's world).
    engine::GameObject* missile_parent = nullptr;
    engine::AudioClip shootSfx;
    bool canCreateMissile = false;
    float missileCreationBaseDelay = 0.75f;
    float missileCreationDelay = 0;
    float rotationZ = 0;

    void start() override;
    void update() override;

  private:
    engine::Routine wait_interval();
};
