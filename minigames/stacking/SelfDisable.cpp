/*
 * Moves an object down under its own simple gravity, with two timed routines that stop it and then
 * deactivate it.
 */
#include "minigames/stacking/SelfDisable.h"

#include "engine/Engine.h"
#include "engine/object/GameObject.h"

void SelfDisable::on_enable() {
    // A reused object would otherwise start at its last fall's speed.
    fall_speed = 0;
    falling = !onlyDisable;
    if (falling) start_routine(freeze_later());
    start_routine(disable_later());
}

void SelfDisable::on_disable() { falling = false; }

void SelfDisable::update() {
    if (!falling) return;
    const float dt = engine::Engine::current().clock().delta_time();
    // Speed grows before the move: a first frame of 0.1 s gives 0.981 and a drop of 0.0981.
    fall_speed += gravity * dt;
    engine::Vec3 at = game_object().local_position();
    at.y -= fall_speed * dt;
    game_object().set_local_position(at);
}

engine::Routine SelfDisable::freeze_later() {
    co_await engine::seconds(makeKinematicTime);
    falling = false;
}

engine::Routine SelfDisable::disable_later() {
    co_await engine::seconds(disableTime);
    game_object().set_active(false);
}
