/*
 * Flies its object to a named target in fixed steps, then plays a sound and hides it; update
 * starts the next flight when none is running.
 */
#include "home/effects/go_to_coin.h"

#include <cmath>

#include "engine/Engine.h"
#include "home/RoomCalls.h"
#include "home/RoomUnits.h"

void go_to_coin::find_target() {
    engine::Engine& engine = engine::Engine::current();
    engine::GameObject* target = engine.find(taget_name);
    // With neither object found, taget keeps its earlier value.
    if (!target) target = engine.find("temp_taget");
    if (target) taget = target->position();
}

void go_to_coin::start() { find_target(); }

void go_to_coin::update() {
    if (!ani.running()) ani = start_routine(go_move());
}

engine::Routine go_to_coin::go_move() {
    find_target();
    engine::GameObject& self = game_object();
    const float step = 0.3f * room_unit;
    while (true) {
        engine::Vec3 at = self.position();
        engine::Vec3 to = taget - at;
        float distance = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
        if (distance * distance < 1e-10f) break;
        // The last step lands exactly on the target; a full step would overshoot it and the loop
        // might never end.
        self.set_position(distance <= step ? taget : at + to * (step / distance));
        co_await engine::seconds(0.01);
    }
    if (self.name() != "heart") room::play(coin_sound, "sound", 0.8f);
    ani = {};
    self.set_active(false);
}
