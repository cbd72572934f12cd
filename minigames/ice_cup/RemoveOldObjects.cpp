/*
 * Destroys the parent, not the cup itself, because the platform owns the cup and everything in it;
 * "cupPlatform_" names do not match the prefix.
 */
#include "minigames/ice_cup/RemoveOldObjects.h"

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"

void RemoveOldObjects::on_trigger_enter_2d(engine::Collider2D& other) {
    engine::GameObject& o = other.game_object();
    if (o.name().rfind("cup_", 0) == 0 && o.parent()) engine::Engine::current().destroy(*o.parent());
}
