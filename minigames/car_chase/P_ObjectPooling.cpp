/*
 * Fills six lists of reusable objects in awake and hands them out through get, which prefers a
 * hidden object and otherwise falls back to add. fill and get share add, so growth during play
 * continues the template order begun at set-up.
 */
#include "minigames/car_chase/P_ObjectPooling.h"

#include "engine/object/GameObject.h"
#include "engine/object/Pool.h"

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
    // The list's size picks the template: with three templates the fourth object (size 3) takes
    // index 0 again. A pool must therefore have a template before add is called.
    const engine::Prefab& kind = pool.templates[pool.objects.size() % pool.templates.size()];
    return engine::pool::add(pool.objects, kind, &game_object());
}

engine::GameObject& P_ObjectPooling::get(Pool& pool) {
    if (engine::GameObject* free = engine::pool::first_free(pool.objects, engine::pool::Free::hidden_self))
        return *free;
    return add(pool);
}
