/*
 * Moves a leaf down and to the left until it passes the bottom or left limit, then hides it.
 * update starts a new fall whenever no routine is running, so activating the object again replays
 * it from wherever it was placed.
 */
#include "core/fall_sc.h"

#include <algorithm>

#include "core/WalkSpots.h"
#include "core/back_check.h"
#include "core/logo.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

void fall_sc::update() {
    if (!ani.running()) ani = start_routine(go_move());
}

engine::Routine fall_sc::go_move() {
    engine::Random& random = engine::effect_random();
    engine::GameObject& self = game_object();
    int leaf = random.range_int(back_check::fall_num, back_check::fall_num + 2);
    if (auto* image = get_component<engine::Image>()) {
        // The clamp keeps the index within the eight sprites whatever fall_num holds: a pick of 9
        // would use sprite 7.
        image->sprite = falling_sp[static_cast<size_t>(std::clamp<int>(leaf, 0, 7))];
    }
    bool walk = std::string(logo::scene) == "walk";
    float dx = random.range_float(1, 5);
    float dy = static_cast<float>(walk ? random.range_int(5, 20) : random.range_int(6, 10));
    float floor = walk ? -3000.0f : -1200.0f;
    while (true) {
        engine::Vec3 p = self.local_position();
        if (p.y <= floor || p.x <= -800) break;
        self.set_local_position({p.x - dx, p.y - dy, p.z});
        self.set_local_rotation(self.local_rotation() + static_cast<float>(random.range_int(1, 10)));
        if (!walk) {
            co_await engine::seconds(0.02);
        } else if (std::string(WalkSpots::effct_st) == "true") {
            co_await engine::next_frame();
        } else {
            // The switch is read after each move, so turning it off ends the fall at the next
            // step.
            break;
        }
    }
    ani = {};
    self.set_active(false);
}
