/*
 * Raises a shrinking heart for 40 frames, then hides it until reactivation lets update start
 * again.
 */
#include "core/touch_heart.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

void touch_heart::update() {
    if (!ani.running()) ani = start_routine(touch_ani());
}

engine::Routine touch_heart::touch_ani() {
    engine::GameObject& self = game_object();
    self.set_local_scale({4, 4, 4});
    if (auto* image = get_component<engine::Image>()) image->color = {1, 1, 1, 1};
    // Over the 40 steps it climbs 200 units and its scale falls from 4 to 2 (40 * 0.05).
    for (int step = 0; step < 40; ++step) {
        engine::Vec3 p = self.local_position();
        self.set_local_position({p.x, p.y + 5, p.z});
        engine::Vec3 s = self.local_scale();
        self.set_local_scale({s.x - 0.05f, s.y - 0.05f, s.z});
        co_await engine::next_frame();
    }
    ani = {};
    self.set_active(false);
}
