/*
 * Each step multiplies the x scale read at the start, so factors don't compound: 2 goes 2.1, 2.2,
 * 2.1, 2.
 */
#include "core/ButtonPulse.h"

#include "engine/object/GameObject.h"

engine::Routine button_pulse(engine::GameObject& btn) {
    const float s = btn.local_scale().x;
    for (float factor : {1.05f, 1.1f, 1.05f}) {
        btn.set_local_scale(s * factor);
        co_await engine::seconds(0.04);
    }
    btn.set_local_scale(s);
}
