#pragma once
// ObjectPooler: named pools of copies of a template, made hidden when the pooler is set up. A get hands
// out the first copy that is not shown (itself and its parents), set shown or hidden as asked; when every
// copy is out, a pool that may grow makes one more and keeps it, and one that may not gives nothing.
// Copies are never destroyed: hiding one returns it to its pool. A name no pool has is logged.
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Math.h"
#include "engine/object/Component.h"

struct PoolItem {
    std::string itemName;
    engine::Prefab objectToPool;
    int amountToPool = 0;
    bool shouldExpand = false;
};

// The stacking game's pools.
enum class ObjectPoolItems { Block, leftoverBlock, Perfectfx };
const char* pool_name(ObjectPoolItems item);

class ObjectPooler : public engine::Component {
  public:
    std::vector<PoolItem> itemsToPool;
    std::vector<std::vector<engine::GameObject*>> pooledItemsList;
    // Where the copies live (the scene's top level when unset).
    engine::GameObject* parent = nullptr;

    void awake() override { CreateObjectPool(); }
    void CreateObjectPool();

    engine::GameObject* GetPooledObject(const std::string& itemName, bool activeState);
    engine::GameObject* GetPooledObject(ObjectPoolItems item, bool activeState) {
        return GetPooledObject(pool_name(item), activeState);
    }
    engine::GameObject* GetPooledObject(ObjectPoolItems item, engine::Vec3 pos, bool activeState);
    // The copy takes posRot's position and rotation.
    engine::GameObject* GetPooledObject(ObjectPoolItems item, const engine::GameObject& posRot,
                                        bool activeState);
    void disablePooled(const std::string& itemName);
    void disableAllPooled();

  private:
    // A pool's template under the pool's name, which its copies carry.
    static engine::Prefab kind(const PoolItem& item);
    // The index of the first pool of that name, or nothing (logged).
    std::optional<size_t> find(const std::string& itemName, bool log_missing) const;
};
