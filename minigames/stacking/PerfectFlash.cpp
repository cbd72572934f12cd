/*
 * Fades alpha in a straight line from 0.8 to 0, so 0.3 s in it is 0.4, then hides the object so
 * that its pool can hand it out again.
 */
#include "minigames/stacking/PerfectFlash.h"

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "minigames/stacking/BlockScript.h"

void PerfectFlash::update() {
    age += engine::Engine::current().clock().delta_time();
    if (age >= lasts) {
        game_object().set_active(false);
        return;
    }
    if (auto* look = game_object().get_component<BlockScript>()) look->color.a = 0.8f * (1 - age / lasts);
}
