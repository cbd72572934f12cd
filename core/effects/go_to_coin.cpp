/*
 * Flies the object to a target position in steps of fixed length, one per frame, then hides it.
 * update starts a flight whenever none is running, and each flight looks up its target once,
 * before the first step.
 */
#include "core/go_to_coin.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/RoomUnits.h"
#include "core/sound_script.h"
#include "engine/Engine.h"

namespace {

// A heart is named "heart", or "heart" and its number in its pool ("heart0", "heart1", ...).
bool is_heart(std::string_view name) {
    constexpr std::string_view heart = "heart";
    if (!name.starts_with(heart)) return false;
    name.remove_prefix(heart.size());
    // An empty remainder passes all_of, so plain "heart" matches like "heart12", while "heart_big"
    // does not.
    return std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void go_to_coin::find_target() {
    engine::Engine& engine = engine::Engine::current();
    engine::GameObject* target = engine.find(taget_name);
    if (!target) target = engine.find("temp_taget");
    // When neither object is found, the earlier position stays in use.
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
        // Within one step it lands exactly on the target, so it cannot overshoot: from 0.5 room
        // units away it moves 0.3, then the remaining 0.2.
        self.set_position(distance <= step ? taget : at + to * (step / distance));
        co_await engine::next_frame();
    }
    if (!is_heart(self.name()))
        sound_script::PlayAudioClip(coin_sound, coin_sound.name(), "sound", 0.8f, false);
    ani = {};
    self.set_active(false);
}
