#include "minigames/car_chase/P_ObjectPooling.h"

#include "engine/object/GameObject.h"

void P_ObjectPooling::awake() {
    if (instance == nullptr) instance = this;
    fill(SpawnedMissiles, missiles);
    fill(CloudsList, clouds);
    fill(SpeedPickUpList, {speedPickUp});
    fill(ShieldPickUpList, {shieldPickUp});
    fill(PointsList, {point});
    fill(ExplosionList, {explosion});
}

void P_ObjectPooling::on_destroy() {
    if (instance == this) instance = nullptr;
}

void P_ObjectPooling::fill(Pool& pool, std::vector<engine::Prefab> templates) {
    pool.templates = std::move(templates);
    for (int k = 0; k < count * static_cast<int>(pool.templates.size()); ++k) add(pool);
}

engine::GameObject& P_ObjectPooling::add(Pool& pool) {
    const engine::Prefab& kind = pool.templates[pool.objects.size() % pool.templates.size()];
    engine::GameObject& copy = engine::Engine::current().instantiate(
        {kind.name + "_" + std::to_string(pool.objects.size()), kind.build}, &game_object());
    copy.set_active(false);
    pool.objects.push_back(&copy);
    return copy;
}

engine::GameObject& P_ObjectPooling::get(Pool& pool) {
    for (engine::GameObject* object : pool.objects)
        if (!object->active_self()) return *object;
    return add(pool);
}
