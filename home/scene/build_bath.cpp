// The bath over the room: its scenery, the parent the bathed pet moves under, the bubbles' layer, the
// sponge, the shower head with its water, and the way out.
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "home/DragRelay.h"
#include "home/Shower.h"
#include "home/menu.h"
#include "home/scene/HomeBuild.h"
#include "pets/Dog.h"
#include "pets/cat.h"

namespace {

using engine::GameObject;
using scene_kit::Place;

const Place scenery{{0, 0}, {1080, 1920}};
const Place tub{{0, -380}, {900, 420}};
const engine::Vec2 pet_in_tub{0, -70};
const Place sponge{{-380, -780}, {170, 120}};
const Place head{{380, -760}, {170, 170}};
const Place water{{0, -180}, {120, 200}};  // below the head, where the water falls
// Below the banner the bath asks for at the top of the screen.
const Place exit_place{{420, 700}, {160, 100}};

}  // namespace

void build_bath(HomeBuild& b) {
    scene_kit::Kit& kit = b.kit;
    menu& hub = *b.hub;
    Shower& shower = *b.shower;
    GameObject& bath = kit.object("bath", b.canvas);
    hub.shower_group[0] =
        &kit.panel("shower_back", &bath, scenery, {0.86f, 0.94f, 0.98f, 1}, false).game_object();
    // The bathed pet sits in the tub: it stands lower than the room's pets, and the tub's front is drawn
    // over its legs.
    hub.shower_pa = &kit.object("shower_pa", &bath, {pet_in_tub});
    hub.shower_group[4] = &kit.picture("bath_tub", &bath, tub, "", false).game_object();
    b.play_area = &kit.object("play_area", &bath);

    engine::Image& soap = kit.picture("sponge", &bath, sponge, "", false);
    soap.raycast_target = true;
    auto& rub = soap.game_object().add_component<DragRelay>();
    rub.drag = [&shower](GameObject& o) { shower.Ondrag(o); };
    hub.shower_group[1] = &soap.game_object();

    engine::Image& shower_head = kit.picture("shower_head", &bath, head, "", false);
    shower_head.raycast_target = true;
    shower.shower_water_sprite = {scene_kit::art(room_atlas, "shower_head", head.size),
                                  scene_kit::art(room_atlas, "shower_head_water", head.size)};
    shower_head.sprite = shower.shower_water_sprite[0];
    GameObject& stream = kit.object("shower", &shower_head.game_object(), water);
    stream.set_tag("shower");
    stream.add_component<engine::BoxCollider2D>(water.size).is_trigger = true;
    auto& spray = shower_head.game_object().add_component<DragRelay>();
    spray.drag = [&shower](GameObject& o) { shower.Ondrag_water(o); };
    spray.end = [&shower](GameObject& o) { shower.enddrag_water(o); };
    hub.shower_group[2] = &shower_head.game_object();

    hub.shower_group[3] = &kit.button(
                                  "shower_out", &bath, exit_place, [&hub](GameObject& o) { hub.on_btn(o); },
                                  "완료", scene_kit::palette::cream, false)
                               .game_object();

    shower.star_img = b.dog->dog_img;
    shower.cat_img = b.kitty->cat_img;
    for (size_t k = 0; k < shower.bublle_sprite.size(); ++k) {
        shower.bublle_sprite[k] = scene_kit::art(room_atlas, "bubble_" + std::to_string(k), {40, 40});
    }
    shower.water_sound = scene_kit::sound("shower_water");
    shower.buble_sound = scene_kit::sound("bubble");
}
