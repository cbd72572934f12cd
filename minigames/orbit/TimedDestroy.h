#pragma once
// Objects of the orbit game that go by themselves: an explosion 0.9 s after it starts, and a missile
// that met nothing after destroyDelay seconds.
#include "engine/Engine.h"
#include "engine/object/Component.h"

class QuickDestroy : public engine::Component {
  public:
    float destroyDelay = 1.25f;
    void start() override { engine::Engine::current().destroy(game_object(), destroyDelay); }
};

class ExplosionController : public QuickDestroy {
  public:
    ExplosionController() { destroyDelay = 0.9f; }
};
