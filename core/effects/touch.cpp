/*
 * Plays the sprites from index 2 onward once, 0.04 seconds each, then hides the object; update
 * starts the next run after it is reactivated.
 */
#include "core/touch.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

void touch::update() {
    if (!ani.running()) ani = start_routine(touch_ani());
}

engine::Routine touch::touch_ani() {
    auto* image = get_component<engine::Image>();
    for (size_t i = 2; i < effect_sp.size(); ++i) {
        if (image) {
            image->sprite = effect_sp[i];
            image->set_native_size();
        }
        co_await engine::seconds(0.04);
    }
    ani = {};
    game_object().set_active(false);
}
