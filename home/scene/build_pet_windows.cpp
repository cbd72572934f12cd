// The windows that open over a pet: the petting close-up and the cat's teaser-rod play.
#include <string>

#include "core/File_Load.h"
#include "core/SceneTextWording.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "home/DragRelay.h"
#include "home/menu.h"
#include "home/scene/HomeBuild.h"
#include "pets/Dog.h"
#include "pets/cat.h"
#include "pets/fishing.h"
#include "pets/pet_touch.h"

namespace {

using engine::GameObject;
using scene_kit::Place;

const Place window_place{{0, 0}, {1080, 1920}};
const Place exit_place{{420, 820}, {160, 100}};
// Under the close-up's window, clear of the pet.
const Place hint_place{{0, 230}, {920, 110}};
// The petting close-up: the pet more than twice its size in the room, sitting on the rug near the
// bottom; what it is stroked by covers it.
const Place pet_place{{0, 100}, {560, 560}};
const Place close_up_place{{0, -476}};
constexpr float close_up_scale = 2.4f;
const Place stroke_place{{0, -300}, {640, 600}};
// Hearts rise from over the pet's head, in the window's own units.
const Place heart_place{{0, 180}};
// The play keeps the handle 1152 below the rod's origin and lets it run 600 either side of the middle:
// the bar lies there, long enough for the whole run, 500 below the window's middle.
const Place rod_place{{0, 652}, {1080, 200}};
const Place bar_place{{0, -1152}, {1240, 120}};
const Place handle_place{{0, -1152}, {140, 140}};
const Place toy_place{{0, 0}, {90, 90}};
const Place fill_place{{0, -750}, {600, 70}};
const Place fill_track_place{{0, -750}, {624, 94}};
constexpr engine::Color bar_colour{0.95f, 0.86f, 0.74f, 1};
constexpr engine::Color gauge_colour{0.95f, 0.5f, 0.6f, 1};
const Place help_place{{0, 610}, {940, 290}};
// The scene text slots of the teaser rod's help.
constexpr int teaser_help_slots[] = {58, 59};

void overlays(scene_kit::Kit& kit, GameObject& parent, const std::string& prefix, engine::Image*& clothes,
              engine::Image*& neck, engine::Image*& hat) {
    // At the body's centre, like the room's pets: each worn frame stands on its own pivot.
    clothes = &kit.sprite_picture(prefix + "_clothes", &parent, {{0, 0}, {300, 150}}, {}, false);
    neck = &kit.sprite_picture(prefix + "_neck", &parent, {{0, 0}, {300, 100}}, {}, false);
    hat = &kit.sprite_picture(prefix + "_hat", &parent, {{0, 0}, {260, 140}}, {}, false);
}

}  // namespace

void build_pet_windows(HomeBuild& b) {
    scene_kit::Kit& kit = b.kit;
    menu& hub = *b.hub;

    // Petting: its component on an object that stays shown, the close-ups in a window.
    auto& petting = kit.object("pet_touch", b.canvas).add_component<pet_touch>();
    // Each pet window fills the screen and holds back the taps meant for the room's hidden buttons under it.
    engine::Image& touch_picture = kit.picture("touch_win", b.canvas, window_place, "closeup_room", false);
    touch_picture.raycast_target = true;
    GameObject& touch_win = touch_picture.game_object();
    petting.touch_win = &touch_win;
    GameObject& hint = kit.plate("touch_hint_plate", &touch_win, hint_place).game_object();
    kit.text("touch_hint", &hint, {{0, 0}, {880, 90}}, "손가락으로 꾹 누르고 쓰다듬어 주세요", 40);
    petting.dog_win = &kit.object("dog_win", &touch_win, close_up_place);
    petting.cat_win = &kit.object("cat_win", &touch_win, close_up_place);
    petting.dog_win->set_local_scale(close_up_scale);
    petting.cat_win->set_local_scale(close_up_scale);
    // The close-ups show the pet's frames once the petting starts.
    petting.pet = &kit.sprite_picture("dog_touch_body", petting.dog_win, pet_place);
    petting.cat_pet = &kit.sprite_picture("cat_touch_body", petting.cat_win, pet_place);
    overlays(kit, petting.pet->game_object(), "dog_touch", petting.clothes, petting.neck, petting.hat);
    overlays(kit, petting.cat_pet->game_object(), "cat_touch", petting.cat_clothes, petting.cat_neck,
             petting.cat_hat);
    petting.dirty = &kit.picture("dog_touch_dirty", petting.dog_win, pet_place, "dirty", false).game_object();
    petting.cat_dirty =
        &kit.picture("cat_touch_dirty", petting.cat_win, pet_place, "dirty", false).game_object();
    petting.heart_position = &kit.object("heart_position", petting.dog_win, heart_place);
    petting.cat_heart_position = &kit.object("cat_heart_position", petting.cat_win, heart_place);
    kit.object("pet", &touch_win, stroke_place).add_component<engine::BoxCollider2D>(stroke_place.size);
    kit.button(
        "exit", &touch_win, exit_place, [&petting](GameObject& o) { petting.on_click(o); }, "완료");
    petting.star = &b.dog->game_object();
    petting.cat_star = &b.kitty->game_object();
    petting.dog_barking = scene_kit::sound("barking");
    petting.dog_heart = scene_kit::sound("dog_heart");
    petting.meow = scene_kit::sound("meow");
    petting.purr = scene_kit::sound("purr");

    // The teaser rod: the cat figure carries the play; the handle runs along the bar.
    engine::Image& fishing_picture = kit.picture("fishing_win", b.canvas, window_place, "teaser_room", false);
    fishing_picture.raycast_target = true;
    GameObject& fishing_win = fishing_picture.game_object();
    hub.fishing_win = &fishing_win;
    // How to play, on the wall over the cat.
    GameObject& help = kit.plate("fishing_help", &fishing_win, help_place).game_object();
    for (size_t k = 0; k < std::size(teaser_help_slots); ++k) {
        const int slot = teaser_help_slots[k];
        const Place line{{0, 60.0f - 130 * static_cast<float>(k)}, {880, 130}};
        b.catalogs->txt_change[static_cast<size_t>(slot)] =
            &kit.text("fishing_help_" + std::to_string(k), &help, line,
                      std::string(scene_text_wording::korean(slot).value_or("")), 34);
    }
    engine::Image& figure = kit.sprite_picture("cat_fishing", &fishing_win, pet_place);
    hub.cat_fishing = &figure.game_object();
    auto& play = figure.game_object().add_component<fishing>();
    play.cat_img = &figure;
    overlays(kit, figure.game_object(), "fishing", play.clothes, play.neck, play.hat);
    play.fishing_win = &fishing_win;
    play.fishing_cat_basic = kit.art("fishing_cat_basic", toy_place.size);
    play.fishing_cat_left = kit.art("fishing_cat_left", toy_place.size);
    play.fishing_cat_right = kit.art("fishing_cat_right", toy_place.size);
    play.fishing_item =
        &kit.sprite_picture("fishing_item", &fishing_win, toy_place, play.fishing_cat_basic).game_object();
    hub.fishing_item = play.fishing_item;
    GameObject& rod = kit.object("rod", &fishing_win, rod_place);
    kit.plate("bar", &rod, bar_place, bar_colour)
        .game_object()
        .add_component<engine::BoxCollider2D>(bar_place.size);
    play.ball = &kit.picture("fishing_handle", &rod, handle_place);
    play.ball->raycast_target = true;
    auto& handle = play.ball->game_object().add_component<DragRelay>();
    handle.begin = [&play](GameObject& o) { play.firstdrag(o); };
    handle.drag = [&play](GameObject& o) { play.Ondrag(o); };
    handle.end = [&play](GameObject& o) { play.enddrag(o); };
    // The gauge fills over its empty track.
    kit.plate("fishing_fill_track", &fishing_win, fill_track_place, scene_kit::palette::cream);
    engine::Button& gauge = kit.button(
        "fishing_fill", &fishing_win, fill_place, [&play](GameObject&) { play.jump(); }, "", gauge_colour);
    play.fishing_fill = gauge.game_object().get_component<engine::Image>();
    play.fishing_fill->filled = true;
    play.fishing_fill->raycast_target = false;
    hub.fishing_fill = play.fishing_fill;
    kit.button(
        "fishing_exit", &fishing_win, exit_place, [&hub](GameObject& o) { hub.on_btn(o); }, "완료");
    play.btn_sound = scene_kit::sound("click");
    play.bar_move_sound = scene_kit::sound("bar_move");
    play.jump_sound = scene_kit::sound("jump");
    play.star_sound = scene_kit::sound("star");
}
