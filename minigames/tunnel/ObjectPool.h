#pragma once
// A pool of copies of one template that grows and never shrinks: a copy is free while its own active flag
// is off. Copies are named after the template with their place in the pool ("drop_0", "drop_1", ...).
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace TunnelGame {

class ObjectPool {
  public:
    ObjectPool() = default;
    // Makes `initial_size` hidden copies under `parent`.
    ObjectPool(engine::Prefab prefab, int initial_size, engine::GameObject* parent);

    // The first free copy, or a new one (shown) when every copy is out.
    engine::GameObject& GetObject();
    // Hides every copy and puts it back under the pool's parent.
    void ReturnAllObjectsToPool();
    const std::vector<engine::GameObject*>& objects() const { return instantiatedObjects; }

  private:
    engine::Prefab prefab;
    engine::GameObject* parent = nullptr;
    std::vector<engine::GameObject*> instantiatedObjects;
};

}  // namespace TunnelGame
