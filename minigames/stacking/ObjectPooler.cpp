/*
 * Keeps one list of copies per configured item, with pooledItemsList matching itemsToPool index by
 * index. Every get ends in the version by name, which picks or adds a copy; the overloads with a
 * position or an object then place it. Whether a copy is in use is read from its visibility alone,
 * so hiding it is all a caller does to give it back.
 */
#include "minigames/stacking/ObjectPooler.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Pool.h"

// These names must equal the itemName of the matching pool, as the lookup is by text.
const char* pool_name(ObjectPoolItems item) {
    switch (item) {
        case ObjectPoolItems::Block:
            return "Block";
        case ObjectPoolItems::leftoverBlock:
            return "leftoverBlock";
        case ObjectPoolItems::Perfectfx:
            return "Perfectfx";
    }
    return "";
}

void ObjectPooler::CreateObjectPool() {
    pooledItemsList.clear();
    // An entry is added even for an amount of 0, which keeps the indices matched.
    for (const PoolItem& item : itemsToPool)
        engine::pool::fill(pooledItemsList.emplace_back(), kind(item), parent, item.amountToPool);
}

engine::Prefab ObjectPooler::kind(const PoolItem& item) { return {item.itemName, item.objectToPool.build}; }

std::optional<size_t> ObjectPooler::find(const std::string& itemName, bool log_missing) const {
    // The first match wins, so item names must be unique for each pool to be reachable.
    for (size_t pool = 0; pool < itemsToPool.size(); ++pool)
        if (itemsToPool[pool].itemName == itemName) return pool;
    if (log_missing)
        engine::log(
            "error: Item with this name not found. Compare the assigned name and the name being passed");
    return std::nullopt;
}

engine::GameObject* ObjectPooler::GetPooledObject(const std::string& itemName, bool activeState) {
    const std::optional<size_t> pool = find(itemName, true);
    if (!pool) return nullptr;
    std::vector<engine::GameObject*>& copies = pooledItemsList[*pool];
    engine::GameObject* copy = engine::pool::first_free(copies, engine::pool::Free::hidden_in_hierarchy);
    if (!copy && itemsToPool[*pool].shouldExpand)
        copy = &engine::pool::add(copies, kind(itemsToPool[*pool]), parent);
    if (copy) copy->set_active(activeState);
    return copy;
}

engine::GameObject* ObjectPooler::GetPooledObject(ObjectPoolItems item, engine::Vec3 pos, bool activeState) {
    engine::GameObject* copy = GetPooledObject(item, activeState);
    if (copy != nullptr) copy->set_local_position(pos);
    return copy;
}

// Scale is not copied, so a caller that needs a certain size sets it afterwards, as Tap does.
engine::GameObject* ObjectPooler::GetPooledObject(ObjectPoolItems item, const engine::GameObject& posRot,
                                                  bool activeState) {
    engine::GameObject* copy = GetPooledObject(item, activeState);
    if (copy == nullptr) return nullptr;
    copy->set_local_position(posRot.local_position());
    copy->set_local_rotation(posRot.local_rotation());
    return copy;
}

void ObjectPooler::disablePooled(const std::string& itemName) {
    // A copy under a hidden parent is skipped and keeps its own active flag.
    if (const std::optional<size_t> pool = find(itemName, false))
        for (engine::GameObject* copy : pooledItemsList[*pool])
            if (copy->active_in_hierarchy()) copy->set_active(false);
}

void ObjectPooler::disableAllPooled() {
    for (const PoolItem& item : itemsToPool) disablePooled(item.itemName);
}
