#include "minigames/tunnel/ObjectPool.h"

#include "engine/object/GameObject.h"

namespace TunnelGame {

ObjectPool::ObjectPool(engine::Prefab prefab_, int initial_size, engine::GameObject* parent_)
    : prefab(std::move(prefab_)), parent(parent_) {
    for (int k = 0; k < initial_size; ++k) make_copy().set_active(false);
}

engine::GameObject& ObjectPool::make_copy() {
    engine::GameObject& copy = engine::Engine::current().instantiate(prefab, parent);
    copy.set_name(prefab.name + "_" + std::to_string(instantiatedObjects.size()));
    instantiatedObjects.push_back(&copy);
    return copy;
}

engine::GameObject& ObjectPool::GetObject() {
    for (engine::GameObject* copy : instantiatedObjects) {
        if (!copy->active_self()) return *copy;
    }
    return make_copy();
}

void ObjectPool::ReturnAllObjectsToPool() {
    for (engine::GameObject* copy : instantiatedObjects) {
        copy->set_active(false);
        copy->set_parent(parent);
    }
}

}  // namespace TunnelGame
