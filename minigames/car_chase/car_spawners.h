#pragma once
// CarSpawner places the player's car (the template of the kept skin) when play begins; P_Spawner keeps
// the field around it filled: a chaser every 1 to 3 seconds while the run lasts, up to three stars at a
// time, and a speed pick-up each time the score passes the next milestone (with a shield pick-up at
// every second one).
#include <vector>

#include "engine/Engine.h"
#include "engine/object/Component.h"

class CarSpawner : public engine::Component {
  public:
    static inline CarSpawner* instance = nullptr;

    std::vector<engine::Prefab> cars;
    // Where the car is made: the field.
    engine::GameObject* field = nullptr;

    void awake() override;
    void on_destroy() override;
    void SpawnPlane();
};

class P_Spawner : public engine::Component {
  public:
    static inline P_Spawner* instance = nullptr;

    engine::GameObject* Target = nullptr;
    float maxPointInScene = 3;
    float currentPoints = 0;
    int pickUpSpawnIncreaseMileStone = 20;
    int pickUpSpawnMileStone = 20;
    // Milestones passed; every second one brings a shield pick-up as well.
    int milestones = 0;

    void awake() override;
    void on_destroy() override;
    void update() override;

    void StartSpawning();
    void SpawnMissiles();
    void SpawnPoint();
    void SpawnPickUp();

  private:
    engine::Routine car_make();
    engine::Vec2 car_at() const;
    void place(engine::GameObject& pick);
};
