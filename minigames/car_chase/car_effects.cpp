/*
 * Shows pooled explosions, retires distant clouds and scrolls the field under the screen.
 * explode_at takes a hidden blast, places and shows it, and BasicSettings starts its sound and the
 * burst routine that hides it again. Clouds and camera both read P_CameraFollow's Target, and both
 * do nothing while it is null, as it is until a car is placed.
 */
#include "minigames/car_chase/car_effects.h"

#include "core/sound_script.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "minigames/car_chase/P_ObjectPooling.h"
#include "minigames/car_chase/car_rules.h"

void P_ExplosionController::explode_at(engine::Vec2 at, ObjectDestroyed kind) {
    engine::GameObject& blast = P_ObjectPooling::instance->GetExplosion();
    blast.set_local_position({at.x, at.y, 0});
    blast.set_active(true);
    blast.get_component<P_ExplosionController>()->BasicSettings(kind);
}

void P_ExplosionController::BasicSettings(ObjectDestroyed kind) {
    const engine::AudioClip& clip = kind == ObjectDestroyed::car ? carExplosionSound : enemyExplosionSound;
    sound_script::PlayAudioClip(clip, clip.name(), "sound", 1, false);
    // A burst still waiting from an earlier use would hide the object in the middle of this one.
    stop_all_routines();
    start_routine(burst());
}

engine::Routine P_ExplosionController::burst() {
    // A reused blast still has the 1.2 scale of its last showing, so it is shrunk again before it
    // grows.
    game_object().set_local_scale(0.3f);
    engine::tweens(game_object()).scale(1.2f, 0.35, engine::Ease::out_back);
    co_await engine::seconds(shown_seconds);
    game_object().set_active(false);
}

void P_CloudController::start() {
    if (auto* image = game_object().get_component<engine::Image>())
        image->set_sprite(cloud_sprites[static_cast<size_t>(engine::effect_random().range_int(0, 4))]);
}

void P_CloudController::update() {
    const engine::GameObject* car = P_CameraFollow::instance ? P_CameraFollow::instance->Target : nullptr;
    if (car == nullptr) return;
    const engine::Vec3 at = game_object().local_position();
    const engine::Vec3 target = car->local_position();
    if (car_rules::cloud_too_far({at.x, at.y}, {target.x, target.y})) game_object().set_active(false);
}

void P_CameraFollow::awake() { instance = this; }

void P_CameraFollow::on_destroy() {
    if (instance == this) instance = nullptr;
}

void P_CameraFollow::late_update() {
    if (Target == nullptr) return;
    const engine::Vec3 car = Target->local_position();
    const engine::Vec3 own = game_object().local_position();
    // The field moves opposite to the car, in pixels: a car at (2, -1) puts the field at (-220,
    // 110). The field's own z is kept.
    game_object().set_local_position(
        {-car.x * car_rules::pixels_per_unit, -car.y * car_rules::pixels_per_unit, own.z});
}
