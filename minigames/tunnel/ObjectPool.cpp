/*
 * Keeps made copies in one list, through which engine::pool fills and hands out.
 */
#include "minigames/tunnel/ObjectPool.h"

#include "engine/object/GameObject.h"
#include "engine/object/Pool.h"

namespace TunnelGame {

ObjectPool::ObjectPool(engine::Prefab prefab_, int initial_size, engine::GameObject* parent_)
    : prefab(std::move(prefab_)), parent(parent_) {
    engine::pool::fill(instantiatedObjects, prefab, parent, initial_size);
}

engine::GameObject& ObjectPool::GetObject() {
    return engine::pool::take(instantiatedObjects, prefab, parent, engine::pool::Free::hidden_self, true);
}

// Copies that PlaceDrop hung under the tunnel object return to the pool's parent here, so they
// stop moving with the tunnel.
void ObjectPool::ReturnAllObjectsToPool() {
    for (engine::GameObject* copy : instantiatedObjects) {
        copy->set_active(false);
        copy->set_parent(parent);
    }
}

}  // namespace TunnelGame
