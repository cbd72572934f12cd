/*
 * Keeps the swing in cup units in xPos and left, advances it with ice_rules::swing and writes only
 * x back, so the platform's height stays as it was.
 */
#include "minigames/ice_cup/CupMovement.h"

#include "engine/object/GameObject.h"
#include "minigames/ice_cup/Vars.h"
#include "minigames/ice_cup/ice_rules.h"

// Takes up the x where the platform stands, so a randomly placed cup starts its swing from there
// without a leap.
void CupMovement::on_enable() { xPos = game_object().local_position().x / ice_rules::canvas_per_unit; }

void CupMovement::on_physics_step_2d() {
    ice_rules::Swing next =
        ice_rules::swing({xPos, left}, Vars::cupMovementSpeed + ice_rules::swing_base_step);
    xPos = next.x;
    left = next.left;
    engine::Vec3 at = game_object().local_position();
    game_object().set_local_position({xPos * ice_rules::canvas_per_unit, at.y, at.z});
}
