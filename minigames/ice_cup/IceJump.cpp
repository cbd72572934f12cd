/*
 * Moves the cube between two states: resting as a kinematic child of a cup with its collider off,
 * and flying as a dynamic child of the world. jump and rest_in each undo what the other set.
 * Vars::canJump is the gate between them, closed by a jump and opened by a settled landing or by
 * the timer here.
 */
#include "minigames/ice_cup/IceJump.h"

#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/ice_cup/Vars.h"
#include "minigames/ice_cup/cup_platform.h"
#include "minigames/ice_cup/ice_rules.h"

void IceJump::update() {
    auto& engine = engine::Engine::current();
    if (armed_ && engine.input().pointer_down() && Vars::canJump) jump();
    armed_ = true;
    // Solid once it falls, so that a cup's walls and bottom can hold it; while it rises it is a
    // trigger and passes through them.
    if (ballRigidbody->velocity.y < 0) circleCollider->is_trigger = false;
    if (startTimer) {
        timer += engine.clock().delta_time();
        if (timer >= ice_rules::rearm_seconds) {
            timer = 0;
            startTimer = false;
            Vars::canJump = true;
        }
    }
}

void IceJump::jump() {
    game_object().set_parent(cup_platform::world, true);
    circleCollider->set_enabled(true);
    ballRigidbody->body_type = engine::BodyType2D::dynamic;
    circleCollider->is_trigger = true;
    // Cleared so that every jump is alike: 60000 on a mass of 5/6 for 1/60 s gives 1200 canvas
    // units a second.
    ballRigidbody->velocity = {0, 0};
    ballRigidbody->add_force({0, ice_rules::jump_force * ice_rules::canvas_per_unit});
    Vars::canJump = false;
    if (!engine::Engine::current().find(jumpSound.name()))
        sound_script::PlayAudioClip(jumpSound, jumpSound.name(), "sound", 1.0f, false);
}

void IceJump::on_trigger_enter_2d(engine::Collider2D&) {
    // Any trigger met while falling starts the wait; another one met while it runs does not start
    // it over.
    if (ballRigidbody->velocity.y < 0) startTimer = true;
}

void IceJump::rest_in(engine::GameObject& cup) {
    ballRigidbody->body_type = engine::BodyType2D::kinematic;
    ballRigidbody->velocity = {0, 0};
    circleCollider->set_enabled(false);
    // BallInCup calls this on each settle step, so only the first call moves the cube into the
    // cup.
    if (game_object().parent() == &cup) return;
    game_object().set_parent(&cup, true);
    // Inside the glass: over the cup's back, under its front.
    game_object().set_sibling_index(1);
}
