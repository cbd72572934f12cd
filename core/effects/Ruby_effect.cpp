/*
 * Floats the object upward while its image and text fade together, starting again at full alpha on
 * every enable.
 */
#include "core/Ruby_effect.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void Ruby_effect::on_enable() { start_routine(move()); }

engine::Routine Ruby_effect::move() {
    if (img) img->color.a = 1;
    if (txt) txt->color.a = 1;
    engine::GameObject& self = game_object();
    // The loop has no exit of its own; alpha reaches about zero after 50 steps.
    while (true) {
        co_await engine::seconds(0.01);
        if (img) img->color.a -= 0.02f;
        if (txt) txt->color.a -= 0.02f;
        engine::Vec3 p = self.local_position();
        self.set_local_position({p.x, p.y + 1, 0});
    }
}
