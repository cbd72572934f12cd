/*
 * Steers and moves the player's car. Each update turns the stick into a direction and an angle and
 * lays clouds; the physics step then moves the car along that direction, and the trigger handler
 * answers pick-ups by their tag. Update and the physics step do nothing unless the GUI manager
 * says the run is on. Contacts write to the shared GameManager, GUI and spawner instances, which
 * must exist by then.
 */
#include "minigames/car_chase/CarController.h"

#include <cmath>
#include <string>

#include "core/sound_script.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "minigames/car_chase/EnemyController.h"
#include "minigames/car_chase/GameManager.h"
#include "minigames/car_chase/P_GuiManager.h"
#include "minigames/car_chase/P_ObjectPooling.h"
#include "minigames/car_chase/car_effects.h"
#include "minigames/car_chase/car_rules.h"
#include "minigames/car_chase/car_spawners.h"
#include "minigames/joystick/joystick.h"

namespace {

constexpr float degrees_per_radian = 57.29578f;

void play(const engine::AudioClip& clip, float volume, bool loop = false) {
    sound_script::PlayAudioClip(clip, clip.name(), "sound", volume, loop);
}

}  // namespace

engine::Vec2 CarController::position() const {
    const engine::Vec3 at = game_object().local_position();
    return {at.x, at.y};
}

void CarController::start() {
    // Remembers the speed set by the car's builder, 3.5 in this scene, as the one to return to
    // after a boost; a change to moveSpeed after this is overwritten by SpeedBoostTime.
    defaultSpeed = moveSpeed;
    play(auto_sound, 0.7f, true);
    lastX = lastY = 0;
    for (int k = 0; k < 3; ++k) SpawnCloud();
}

void CarController::update() {
    if (!P_GuiManager::running()) return;
    SpeedBoostTime();
    if (stick != nullptr && stick->touched()) {
        direction = stick->axes();
        // A stick at (0, 1) gives 90 degrees. The angle only turns the picture; movement uses the
        // direction with its length, so half a deflection means half the speed.
        angle = std::atan2(direction.y, direction.x) * degrees_per_radian;
    }
    Movement();
    const engine::Vec2 at = position();
    // Each axis keeps its own mark, moved only when that axis lays a cloud. From lastX = 0,
    // reaching x = 2.1 lays one and the next waits for 4.1 or 0.1.
    if (std::abs(lastX - at.x) >= 2) {
        SpawnCloud();
        lastX = at.x;
    } else if (std::abs(lastY - at.y) >= 3) {
        SpawnCloud();
        lastY = at.y;
    }
}

void CarController::SpeedBoostTime() {
    if (speedBoostTimerOn && currentSpeedBostTime > 0) {
        currentSpeedBostTime -= engine::Engine::current().clock().delta_time();
        return;
    }
    speedBoostTimerOn = false;
    moveSpeed = defaultSpeed;
}

// The picture is drawn nose up, so heading 0 along +x needs a turn of -90.
void CarController::Movement() { game_object().set_local_rotation(angle - 90); }

void CarController::on_physics_step_2d() {
    if (!P_GuiManager::running()) return;
    const float step = engine::Engine::current().clock().delta_time() * moveSpeed;
    engine::Vec3 at = game_object().local_position();
    at.x += direction.x * step;
    at.y += direction.y * step;
    game_object().set_local_position(at);
}

void CarController::SpawnCloud() {
    engine::GameObject& cloud = P_ObjectPooling::instance->GetClouds();
    const engine::Vec2 at = car_rules::cloud_place(engine::effect_random(), position());
    cloud.set_local_position({at.x, at.y, 0});
    cloud.set_active(true);
}

void CarController::on_trigger_enter_2d(engine::Collider2D& other) {
    engine::GameObject& thing = other.game_object();
    // A thing hidden by an earlier contact in the same step must not count twice.
    if (!thing.active_self()) return;
    const std::string& tag = thing.tag();
    if (tag == "Score") {
        GameManager& manager = *GameManager::instance;
        manager.currentScore += 2;
        manager.currentStars += 1;
        manager.stars += 1;
        manager.Save();
        play(pickup_sound, 1);
        P_GuiManager::instance->starCountText->text = std::to_string(manager.currentStars);
        P_GuiManager::instance->timeText->text = std::to_string(manager.currentScore);
        thing.set_active(false);
        P_Spawner::instance->currentPoints -= 1;
    } else if (tag == "SpeedPickUp") {
        play(pickup_sound, 1);
        // Two boosts in a row give 3.5, 4.5, 5.5; the timer restarts at 2.5 s, and when it runs
        // out all of it goes at once.
        moveSpeed += speedPickUpBoost;
        speedBoostTimerOn = true;
        currentSpeedBostTime = speedBoostTime;
        thing.set_active(false);
    } else if (tag == "ShieldPickUp") {
        play(pickup_sound, 1);
        shieldChildObj->set_active(true);
        thing.set_active(false);
    }
}

void CarShield::on_trigger_enter_2d(engine::Collider2D& other) {
    engine::GameObject& chaser = other.game_object();
    if (!game_object().active_self() || !chaser.active_self() || chaser.tag() != "Enemy") return;
    chaser.set_active(false);
    // The shield's own local position is relative to the car, so the parent's is used to place the
    // explosion in the field.
    const engine::Vec3 car = game_object().parent()->local_position();
    P_ExplosionController::explode_at({car.x, car.y}, ObjectDestroyed::enemyCar);
    game_object().set_active(false);
}
