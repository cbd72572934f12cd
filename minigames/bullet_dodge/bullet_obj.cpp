/*
 * Flies one pooled bullet as a routine that update starts whenever no handle is held. The
 * routine's own limits and the background trigger both end in back_to_pool, which clears the
 * handle so that the next time out draws a new speed and drift.
 */
#include "minigames/bullet_dodge/bullet_obj.h"

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "minigames/bullet_dodge/bullet.h"

void bullet_obj::update() {
    if (!move) move = start_routine(fly());
}

engine::Routine bullet_obj::fly() {
    auto& random = engine::game_random();
    int speed = random.range_int(5, 8);
    int drift = random.range_int(-20, 20);
    engine::Vec2 step = bullet_field::flight_step(side, speed, drift);
    double flown = 0;
    while (game_object().active_in_hierarchy()) {
        engine::Vec3 at = game_object().local_position();
        game_object().set_local_position({at.x + step.x, at.y + step.y, 10});
        if (bullet_field::past_margin({at.x + step.x, at.y + step.y}) ||
            flown > bullet_field::longest_flight_seconds) {
            back_to_pool();
            co_return;
        }
        co_await engine::seconds(0.01);
        flown += engine::Engine::current().clock().delta_time();
    }
    move = {};
}

void bullet_obj::on_trigger_exit_2d(engine::Collider2D& other) {
    if (other.game_object().name() == "background") back_to_pool();
}

void bullet_obj::back_to_pool() {
    // Both ways out can reach the same bullet, so an inactive one returns here and the shared
    // count drops once per flight.
    if (!game_object().active_self()) return;
    --bullet::amount;
    move.stop();
    move = {};
    game_object().set_active(false);
}
