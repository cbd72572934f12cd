/*
 * Runs a chaser from its start to its explosion. Update counts down its life and sets the engine's
 * volume by distance, the physics step turns and drives it, and contacts decide whether it
 * explodes and whether the run ends. All of its endings go through Explode, which hides the object
 * instead of destroying it, so it can be used again.
 */
#include "minigames/car_chase/EnemyController.h"

#include <cmath>

#include "core/logo.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "minigames/car_chase/GameManager.h"
#include "minigames/car_chase/P_GuiManager.h"
#include "minigames/car_chase/car_rules.h"

namespace {

constexpr float radians_per_degree = 0.017453292f;

// Null while there is no camera follower or it has no target; both callers check for that.
engine::GameObject* car() { return P_CameraFollow::instance ? P_CameraFollow::instance->Target : nullptr; }

}  // namespace

void EnemyController::start() {
    audioS = &game_object().add_component<engine::AudioSource>(enemyCarSound, 0.0f, true);
    if (logo::sound) audioS->play();
    currentCarTime = carTime;
}

// Gives a reused chaser its full life and sound again, as start did the first time. The audio
// source is null until start has run, hence the check.
void EnemyController::BasicSettings() {
    currentCarTime = carTime;
    if (audioS != nullptr && logo::sound) audioS->play();
}

void EnemyController::update() {
    if (!P_GuiManager::running()) return;
    if (currentCarTime > 0) currentCarTime -= engine::Engine::current().clock().delta_time();
    if (currentCarTime <= 0) {
        Explode(ObjectDestroyed::enemyCar);
        return;
    }
    const engine::GameObject* target = car();
    if (target != nullptr && logo::sound && audioS != nullptr) {
        const engine::Vec3 a = target->local_position();
        const engine::Vec3 b = game_object().local_position();
        // engine_volume takes the squared distance, which saves a root: offsets of 3 and 4 give
        // 25, not 5.
        const float squared =
            (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
        audioS->set_volume(car_rules::engine_volume(squared));
    }
}

void EnemyController::on_physics_step_2d() {
    const engine::GameObject* target = car();
    if (!P_GuiManager::running() || target == nullptr) return;
    const float dt = engine::Engine::current().clock().delta_time();
    const engine::Vec3 at = game_object().local_position();
    const engine::Vec3 car_at = target->local_position();
    float heading = game_object().local_rotation();
    // The nose comes from the heading before this step's turn, so the turn shows in the movement
    // one step later. A heading of 90 gives (0, 1).
    const engine::Vec2 nose{std::cos(heading * radians_per_degree), std::sin(heading * radians_per_degree)};
    // The offset runs from the car to the chaser; swapping the operands would reverse it and with
    // it the homing.
    heading += car_rules::homing_turn({at.x - car_at.x, at.y - car_at.y}, nose, rotatingSpeed) * dt;
    game_object().set_local_rotation(heading);
    game_object().set_local_position({at.x + nose.x * speed * dt, at.y + nose.y * speed * dt, at.z});
}

void EnemyController::on_trigger_enter_2d(engine::Collider2D& other) {
    if (!game_object().active_self()) return;
    // The other one may have been hidden by a contact earlier in this step: two chasers that meet
    // both explode, and a second chaser on the car finds the run already over.
    engine::GameObject& thing = other.game_object();
    if (thing.tag() == "Player") {
        // The shield around the car meets every chaser that reaches the car, and takes it itself.
        for (engine::GameObject* child : thing.children())
            if (child->active_self() && child->tag() == "Shield") return;
        GameManager& manager = *GameManager::instance;
        if (!manager.isGameOver) {
            thing.set_active(false);
            manager.isGameOver = true;
            P_GuiManager::instance->GameOver();
        }
        // The explosion is of the car's kind but appears at the chaser's position, and the chaser
        // is hidden even if the run was already over.
        Explode(ObjectDestroyed::car);
    } else if (thing.tag() == "Enemy") {
        Explode(ObjectDestroyed::enemyCar);
    }
}

void EnemyController::Explode(ObjectDestroyed kind) {
    const engine::Vec3 at = game_object().local_position();
    P_ExplosionController::explode_at({at.x, at.y}, kind);
    game_object().set_active(false);
}
