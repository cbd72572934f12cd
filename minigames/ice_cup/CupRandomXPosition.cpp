/*
 * Draws a look and an x, sizes the cup by the score and then removes itself; the x moves the whole
 * platform, while the scale touches only the cup in it.
 */
#include "minigames/ice_cup/CupRandomXPosition.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "minigames/ice_cup/Vars.h"
#include "minigames/ice_cup/ice_rules.h"

void CupRandomXPosition::start() {
    auto& random = engine::game_random();
    img->set_sprite(sp[ice_rules::cup_look(random.range_int(0, 10))]);
    float x = random.range_float(-ice_rules::swing_limit, ice_rules::swing_limit);
    // The landing that made this cup is scored 0.7 s later, so a start before then still reads the
    // lower score.
    float s = ice_rules::cup_scale(Vars::score, cup->local_scale().x);
    cup->set_local_scale({s, s, 1});
    engine::Vec3 at = game_object().local_position();
    game_object().set_local_position({x * ice_rules::canvas_per_unit, at.y, 0});
    game_object().destroy_component(*this);
}
