// The skin window: each pet's picture, grade and draw buttons; the capsule that reveals a draw with its
// re-draw offers; the offer to keep a lowered grade; the help.
#include <string>

#include "core/resco_sc.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/scene/HomeBuild.h"
#include "home/scene/RoomStyle.h"
#include "home/skin_change.h"

namespace {

using engine::GameObject;
using room_style::close_place;
using room_style::row_colour;
using room_style::window_colour;
using room_style::window_place;
using scene_kit::Place;

const Place capsule_place{{0, 0}, {1080, 1920}};
// Shared by the help and the grade offer. A smaller height must still hold their buttons: the
// help's, at y -180 and 100 high, reaches down to -230, and the panel's edge is at -260.
const Place offer_place{{0, 0}, {800, 520}};

// One pet's column in the window. The pointers to members say which skin_change field receives
// each widget, so a single loop can fill the separately named dog and cat fields.
struct Column {
    const char* pet;
    float x;
    // An address, so the table can be set up before the picture is loaded; it is dereferenced only
    // when the window is built.
    const engine::Sprite* face;  // the profile picture of the pet's skin
    engine::Image* skin_change::*profile;
    engine::Image* skin_change::*badge;
    engine::Image* skin_change::*preview;
    GameObject* skin_change::*lock;
    engine::Text* skin_change::*video;
    engine::Text* skin_change::*tickets;
};
// Buttons 340 wide around x -230 and 230 span -400 to -60 and 60 to 400, so the columns stay clear
// of each other. A widget added to Column needs its field named in both rows, in the order of the
// struct's members.
const Column columns[] = {
    {"dog", -230, &resco_sc::dog_profile, &skin_change::dog_profile_img, &skin_change::grade_dog,
     &skin_change::win_dog_skin, &skin_change::dog_lock, &skin_change::dog_video_txt,
     &skin_change::ticket_num},
    {"cat", 230, &resco_sc::cat_profile, &skin_change::cat_profile_img, &skin_change::grade_cat,
     &skin_change::win_cat_skin, &skin_change::cat_lock, &skin_change::cat_video_txt,
     &skin_change::ticket_num_cat},
};

}  // namespace

// Needs b.skin set and the profile pictures in resco_sc loaded, since both are read here. The
// callbacks capture the skin_change object, which must therefore outlive the buttons.
void build_skin_window(HomeBuild& b) {
    scene_kit::Kit& kit = b.kit;
    skin_change& skin = *b.skin;
    GameObject& window =
        kit.panel("skin_cash_alram", b.canvas, window_place, window_colour, false).game_object();
    skin.skin_cash_alram = &window;
    for (size_t k = 0; k < skin.grade_sp.size(); ++k) {
        skin.grade_sp[k] = scene_kit::art(room_atlas, "grade_" + std::to_string(k), {70, 70});
    }
    // Two alternative sets of draw buttons in the same area: the ticket button covers y -220 to
    // -100, across parts of the coin button (-150 to -50) and the ruby button (-270 to -170). Only
    // one set should be shown at a time; buy_btn keeps paying at 0 and tickets at 1.
    GameObject& pay = kit.object("pay_btns", &window);
    GameObject& tickets = kit.object("ticket_btns", &window, {}, false);
    skin.buy_btn = {&pay, &tickets};
    for (const Column& c : columns) {
        // The callbacks below copy this string, because they run long after the loop's own
        // variable is gone.
        std::string pet = c.pet;
        skin.*c.profile = &kit.sprite_picture(pet + "_profile", &window, {{c.x, 480}, {160, 160}}, *c.face);
        skin.*c.badge = &kit.picture(pet + "_grade", &window, {{c.x + 100, 540}, {70, 70}}, "grade_0");
        skin.*c.preview = &kit.sprite_picture(pet + "_skin_preview", &window, {{c.x, 250}, {280, 280}});
        // Same place and size as the preview, so the lock covers it completely.
        skin.*c.lock =
            &kit.picture(pet + "_lock", &window, {{c.x, 250}, {280, 280}}, "skin_lock").game_object();
        skin.*c.video = &kit.text(pet + "_video_txt", &window, {{c.x, 60}, {400, 100}}, "", 32);
        kit.button(
            pet + "_coin", &pay, {{c.x, -100}, {340, 100}}, [&skin, pet](GameObject&) { skin.coin_btn(pet); },
            "40,000 코인", row_colour);
        kit.button(
            pet + "_ruby", &pay, {{c.x, -220}, {340, 100}}, [&skin, pet](GameObject&) { skin.ruby_btn(pet); },
            "루비 400개", row_colour);
        GameObject& ticket = kit.button(
                                    pet + "_ticket", &tickets, {{c.x, -160}, {340, 120}},
                                    [&skin, pet](GameObject&) { skin.ticket_btn(pet); }, "티켓", row_colour)
                                 .game_object();
        skin.*c.tickets = &kit.text(pet + "_ticket_num", &ticket, {{110, -40}, {100, 40}}, "", 30);
        // Placed on the window itself, outside both button sets, so it stays whichever set is
        // shown; at y -410 to -310 it is clear of both.
        kit.button(
            pet + "_ad", &window, {{c.x, -360}, {340, 100}}, [&skin, pet](GameObject&) { skin.ad_btn(pet); },
            "동영상 보기", row_colour);
    }
    kit.button(
        "skin_help_btn", &window, {{-400, 600}, {110, 90}}, [&skin](GameObject&) { skin.hlep_btn(); }, "?");
    // close_btn learns which window is meant from this word alone. The four words used in this
    // function ("alram", "help", "effect", "grade_alram") must match what it expects letter for
    // letter, as the compiler cannot check them.
    kit.button(
        "skin_close", &window, close_place, [&skin](GameObject&) { skin.close_btn("alram"); }, "X");
    GameObject& help = kit.panel("skin_help", b.canvas, offer_place, window_colour, false).game_object();
    skin.help = &help;
    // These grades and skin kinds are plain text, so a change to the draw rules has to be repeated
    // here.
    kit.text("skin_help_text", &help, {{0, 80}, {700, 300}},
             "코인: 등급 100 또는 300, 일반 스킨.\n루비: 등급 100, 300 또는 1000, 일반 또는 희귀 스킨.", 32);
    kit.button(
        "skin_help_close", &help, {{0, -180}, {240, 100}}, [&skin](GameObject&) { skin.close_btn("help"); },
        "확인", row_colour);

    GameObject& capsule =
        kit.panel("effect_win", b.canvas, capsule_place, {0.2f, 0.16f, 0.24f, 0.9f}, false).game_object();
    skin.effect_win = &capsule;
    // Pet, lid and shine share one centre and grow from 320 to 420 to 560, so the lid spans the
    // whole pet and the shine reaches past the lid. The grade badge sits across the pet's upper
    // right corner.
    skin.pet = &kit.sprite_picture("skin_pet", &capsule, {{0, 200}, {320, 320}});
    skin.lid = &kit.picture("lid", &capsule, {{0, 200}, {420, 420}}, "lid_0");
    skin.shine = &kit.picture("shine", &capsule, {{0, 200}, {560, 560}}, "shine_0", false);
    skin.grade = &kit.picture("skin_grade", &capsule, {{170, 380}, {90, 90}}, "grade_0");
    for (size_t k = 0; k < skin.lid_effect.size(); ++k)
        skin.lid_effect[k] = scene_kit::art(room_atlas, "lid_" + std::to_string(k), {420, 420});
    for (size_t k = 0; k < skin.shine_effect.size(); ++k) {
        skin.shine_effect[k] = scene_kit::art(room_atlas, "shine_" + std::to_string(k), {560, 560});
    }
    GameObject& result = kit.object("end_win", &capsule, {{0, -300}}, false);
    skin.end_win = &result;
    // Both re-draw offers take the same place beside the close button, so only one can be shown at
    // a time: index 0 asks for rubies, index 1 for coins.
    skin.sale_buy_btn[0] =
        &kit.button(
                "sale_ruby", &result, {{-220, 0}, {380, 110}}, [&skin](GameObject&) { skin.sale_ruby_btn(); },
                "다시: 루비 300개", row_colour)
             .game_object();
    skin.sale_buy_btn[1] =
        &kit.button(
                "sale_coin", &result, {{-220, 0}, {380, 110}}, [&skin](GameObject&) { skin.sale_coin_btn(); },
                "다시: 30,000 코인", row_colour)
             .game_object();
    kit.button(
        "effect_close", &result, {{220, 0}, {300, 110}}, [&skin](GameObject&) { skin.close_btn("effect"); },
        "완료", row_colour);

    GameObject& offer = kit.panel("grade_alram", b.canvas, offer_place, window_colour, false).game_object();
    skin.grade_alram = &offer;
    kit.text("grade_alram_text", &offer, {{0, 160}, {700, 100}}, "등급을 유지할까요?", 40);
    skin.alram_grade_img = &kit.picture("alram_grade_img", &offer, {{-120, 30}, {90, 90}}, "grade_1");
    skin.alram_grade_txt = &kit.text("alram_grade_txt", &offer, {{80, 30}, {200, 80}}, "200", 44);
    kit.button(
        "grade_ok", &offer, {{-150, -170}, {240, 100}},
        [&skin](GameObject&) {
            // The field is read at the press, not captured when the button is made, and an empty
            // one makes the press do nothing. alram_ok receives the label itself, not a number.
            if (skin.alram_grade_txt) skin.alram_ok(*skin.alram_grade_txt);
        },
        "유지", row_colour);
    kit.button(
        "grade_close", &offer, {{150, -170}, {240, 100}},
        [&skin](GameObject&) { skin.close_btn("grade_alram"); }, "아니요", row_colour);

    skin.btn_sound = scene_kit::sound("click");
    skin.runu_use_sound = scene_kit::sound("reward");
    skin.effect_sound = scene_kit::sound("pop");
    // The same clip as runu_use_sound, held in a field of its own so that either can be changed
    // alone.
    skin.end_effect_sound = scene_kit::sound("reward");
}
