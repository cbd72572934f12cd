/*
 * Plays one fade per activation: update starts the routine whenever none is running, and the
 * routine hides its object at the end.
 */
#include "core/drag.h"

#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

void drag::update() {
    if (!ani.running()) ani = start_routine(touch_ani());
}

engine::Routine drag::touch_ani() {
    obj = get_component<engine::Image>();
    float s = engine::effect_random().range_float(0.2f, 0.6f);
    game_object().set_local_scale({s, s, 1});
    if (obj) {
        obj->color = {1, 1, 1, 1};
        while (obj->color.a > 0) {
            obj->color = {1, 1, 1, obj->color.a - 0.05f};
            co_await engine::next_frame();
        }
    }
    // Clearing the handle lets the first update after reactivation start a new fade.
    ani = {};
    game_object().set_active(false);
}
