/*
 * Places the player's car and then fills the field around it from the object pool. SpawnPlane
 * hands the new car to P_Spawner and P_CameraFollow as their Target and starts the chaser routine,
 * while P_Spawner's update looks after stars and pick-ups. Places are drawn relative to Target, so
 * the spawning methods check it before they reach car_at.
 */
#include "minigames/car_chase/car_spawners.h"

#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "minigames/car_chase/EnemyController.h"
#include "minigames/car_chase/GameManager.h"
#include "minigames/car_chase/P_GuiManager.h"
#include "minigames/car_chase/P_ObjectPooling.h"
#include "minigames/car_chase/car_effects.h"
#include "minigames/car_chase/car_rules.h"

void CarSpawner::awake() {
    if (instance == nullptr) instance = this;
}

void CarSpawner::on_destroy() {
    if (instance == this) instance = nullptr;
}

void CarSpawner::SpawnPlane() {
    const int skin = GameManager::instance->selectedSkin;
    // A record may name a skin this game does not have; the first car stands in for it.
    const size_t index = skin >= 0 && static_cast<size_t>(skin) < cars.size() ? static_cast<size_t>(skin) : 0;
    engine::GameObject& car = engine::Engine::current().instantiate(cars[index], field);
    car.set_local_position(game_object().local_position());
    // Target is set before StartSpawning because SpawnMissiles places nothing without it.
    P_Spawner::instance->Target = &car;
    P_CameraFollow::instance->Target = &car;
    P_Spawner::instance->StartSpawning();
}

void P_Spawner::awake() {
    instance = this;
    pickUpSpawnMileStone = pickUpSpawnIncreaseMileStone;
}

void P_Spawner::on_destroy() {
    if (instance == this) instance = nullptr;
}

void P_Spawner::StartSpawning() { start_routine(car_make()); }

engine::Vec2 P_Spawner::car_at() const {
    const engine::Vec3 at = Target->local_position();
    return {at.x, at.y};
}

engine::Routine P_Spawner::car_make() {
    // The flag is read again after each wait, so a wait begun before the end of the run finishes
    // first; SpawnMissiles makes its own running() check and adds no chaser then.
    while (!GameManager::instance->isGameOver) {
        SpawnMissiles();
        co_await engine::seconds(engine::game_random().range_float(1, 3));
    }
}

void P_Spawner::SpawnMissiles() {
    if (!P_GuiManager::running() || Target == nullptr) return;
    engine::GameObject& chaser = P_ObjectPooling::instance->GetSpawnedMissiles();
    const engine::Vec2 at = car_rules::chaser_place(engine::game_random(), car_at());
    chaser.set_local_position({at.x, at.y, 0});
    chaser.set_active(true);
    chaser.get_component<EnemyController>()->BasicSettings();
}

void P_Spawner::SpawnPoint() {
    place(P_ObjectPooling::instance->GetPoints());
    // Counts the star as out, so update stops adding at maxPointInScene until currentPoints falls.
    // One star is added per update, so an empty field takes three updates to fill.
    currentPoints += 1;
}

void P_Spawner::SpawnPickUp() {
    // The score must pass the milestone, not just reach it: with the default 20, the first pick-up
    // comes at 21 and the next at 41. A score that jumps several milestones is caught up one per
    // update.
    if (GameManager::instance->currentScore <= pickUpSpawnMileStone || Target == nullptr) return;
    pickUpSpawnMileStone += pickUpSpawnIncreaseMileStone;
    place(P_ObjectPooling::instance->GetSpeedPickUps());
    // The count rises before the test, so the first milestone brings speed only and the second
    // brings both.
    if (++milestones % 2 == 0) place(P_ObjectPooling::instance->GetShieldPickUps());
}

void P_Spawner::place(engine::GameObject& pick) {
    const engine::Vec2 at = car_rules::pickup_place(engine::game_random(), car_at());
    pick.set_local_position({at.x, at.y, 0});
    pick.set_active(true);
}

void P_Spawner::update() {
    if (currentPoints < maxPointInScene && P_GuiManager::running() && Target != nullptr) SpawnPoint();
    SpawnPickUp();
}
