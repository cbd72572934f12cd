#pragma once
// P_ObjectPooling: every chaser, cloud, star, pick-up and explosion of the car chase, made hidden as
// children of the pool at set-up (`count` copies of each template, the chaser and cloud templates in
// turn) and hidden again, never destroyed, when they are done. A get returns the first hidden copy,
// still hidden, for the caller to place and show; when every copy is out the pool makes one more of its
// kind (the next template in turn) and keeps it, so play never runs out.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/object/Component.h"

class P_ObjectPooling : public engine::Component {
  public:
    static inline P_ObjectPooling* instance = nullptr;

    struct Pool {
        std::vector<engine::Prefab> templates;
        std::vector<engine::GameObject*> objects;
    };

    std::vector<engine::Prefab> missiles;
    std::vector<engine::Prefab> clouds;
    engine::Prefab point, speedPickUp, shieldPickUp, explosion;
    int count = 5;

    Pool SpawnedMissiles, CloudsList, PointsList, SpeedPickUpList, ShieldPickUpList, ExplosionList;

    void awake() override;
    void on_destroy() override;

    engine::GameObject& GetSpawnedMissiles() { return get(SpawnedMissiles); }
    engine::GameObject& GetClouds() { return get(CloudsList); }
    engine::GameObject& GetPoints() { return get(PointsList); }
    engine::GameObject& GetSpeedPickUps() { return get(SpeedPickUpList); }
    engine::GameObject& GetShieldPickUps() { return get(ShieldPickUpList); }
    engine::GameObject& GetExplosion() { return get(ExplosionList); }

  private:
    void fill(Pool& pool, std::vector<engine::Prefab> templates);
    engine::GameObject& add(Pool& pool);
    engine::GameObject& get(Pool& pool);
};
