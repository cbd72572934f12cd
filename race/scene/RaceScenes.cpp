// The two race scenes: what each shows, where, and which objects its controller drives. Both share the
// status card, the nickname and name labels, the emoticons, the leave button and the result window.
#include "race/scene/RaceScenes.h"

#include "core/SceneKit.h"
#include "core/SharedServices.h"
#include "core/in_language.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "race/multi.h"
#include "race/multi_event.h"
#include "race/muti_cat_1.h"

namespace {

using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;

// Layout ---------------------------------------------------------------------------------------------

constexpr const char* atlas = "race";
const Place clock_place{{0, 860}, {400, 110}};
const Place back_place{{-440, 860}, {160, 110}};
// The players' nicknames: under the clock, above the cat room's windows.
const Place nickname_place{{-270, 770}, {440, 60}};
const Place op_nickname_place{{270, 770}, {440, 60}};
// The runners' names: between the status card and the hats the dogs wear, under the cats' boxes. A dog's
// name stands inside its own lane, clear of the track's centre line and of its edge line, which runs at
// x = 266 here and nearer the middle higher up (x = 231 where a taller banner shrinks the layout
// toward the top edge); the cats' names stand over their boxes.
const Place my_dog_name_place{{-130, -262}, {220, 60}};
const Place op_dog_name_place{{130, -262}, {220, 60}};
const Place my_cat_name_place{{-270, -300}, {400, 60}};
const Place op_cat_name_place{{270, -300}, {400, 60}};
const Place start_card_place{{0, 0}, {760, 440}};
const Place start_text_place{{0, 0}, {700, 200}};
// What stands at the bottom keeps above the banner the race moves to the screen's bottom edge.
const Place emo_group_place{{0, -738}, {1080, 120}};
const engine::Vec2 emoticon_size{120, 120};
const Place my_emo_place{{-270, 120}, {140, 140}};
const Place op_emo_place{{270, 120}, {140, 140}};
// The dog's two lanes, their goal markers (placed by the step rule inside them) and runners.
const Place my_lane_place{{-220, -20}, {10, 10}};
const Place op_lane_place{{220, -20}, {10, 10}};
const Place marker_place{{0, 0}, {10, 10}};
// The buttons stand over the dogs' feet.
const Place my_dog_place{{-270, -425}, {360, 360}};
const Place op_dog_place{{270, -425}, {360, 360}};
const Place left_place{{-330, -583}, {300, 190}};
const Place right_place{{330, -583}, {300, 190}};
// The cat's boxes, its jump points and its tap pad.
const Place my_box_place{{-270, -120}, {260, 300}};
const Place op_box_place{{270, -120}, {260, 300}};
const Place my_down_place{{-270, -40}, {10, 10}};
const Place my_up_place{{-270, 200}, {10, 10}};
const Place op_down_place{{270, -40}, {10, 10}};
const Place op_up_place{{270, 200}, {10, 10}};
const Place cat_place{{0, 0}, {320, 320}};
const Place pad_place{{0, -510}, {700, 240}};
// The result window: its title on the card's ribbon, the verdict, then the coins with the level bonus,
// the experience and, after a loss, the count of races won.
const Place result_card_place{{0, 40}, {900, 1200}};
const Place result_title_place{{0, 505}, {600, 90}};
const Place status_place{{0, 290}, {420, 260}};
const Place coin_icon_place{{-200, 80}, {100, 100}};
const Place coin_text_place{{40, 80}, {360, 100}};
const Place coin_plus_label_place{{-110, 0}, {300, 60}};
const Place coin_plus_place{{150, 0}, {220, 60}};
const Place exp_icon_place{{-200, -90}, {90, 90}};
const Place exp_label_place{{-40, -90}, {220, 70}};
const Place exp_text_place{{160, -90}, {200, 80}};
const Place star_row_place{{0, -175}, {700, 70}};
const Place star_label_place{{-100, 0}, {400, 70}};
const Place star_place{{200, 0}, {200, 70}};
const Place video_place{{0, -300}, {420, 170}};
const Place exit_place{{0, -470}, {360, 120}};
const Place ad_skip_place{{0, 0}, {760, 520}};

const char* const emoticon_names[] = {"smaile", "heart", "merong", "upset", "sad", "hi"};

engine::Image& item_layer(Kit& kit, const std::string& name, engine::GameObject* body) {
    engine::Image& layer = kit.sprite_picture(name, body, {{0, 0}, {10, 10}}, {}, false);
    layer.raycast_target = false;
    return layer;
}

// A runner's body with its three worn layers on it.
void runner(Kit& kit, RacerLook& look, const std::string& body, const std::string& prefix,
            engine::GameObject* parent, Place place) {
    look.body_img = &kit.sprite_picture(body, parent, place);
    engine::GameObject* on = &look.body_img->game_object();
    look.clothes_img = &item_layer(kit, prefix + "clothes_img", on);
    look.neck_img = &item_layer(kit, prefix + "neck_img", on);
    look.hat_img = &item_layer(kit, prefix + "hat_img", on);
}

// What both races show around their own track.
void build_common(Kit& kit, engine::GameObject& canvas, race_controller& race, const Place& my_name_place,
                  const Place& op_name_place) {
    race.time_txt = &kit.text("time_txt", &canvas, clock_place, "0", 72);
    race.nickname_txt = &kit.text("nickname_txt", &canvas, nickname_place, "", 40);
    race.op_nickname_txt = &kit.text("op_nickname_txt", &canvas, op_nickname_place, "", 40);
    race.my_name = &kit.text("my_name", &canvas, my_name_place, "", 44);
    race.op_name = &kit.text("op_name", &canvas, op_name_place, "", 44);
    race.my_emo = &kit.picture("my_emo", &canvas, my_emo_place, "emo_smaile", false);
    race.op_emo = &kit.picture("op_emo", &canvas, op_emo_place, "emo_smaile", false);
    for (size_t k = 0; k < race.sp_emo.size(); ++k)
        race.sp_emo[k] = kit.art(std::string("emo_") + emoticon_names[k], {140, 140});

    race.emo_group = &kit.object("emo_group", &canvas, emo_group_place);
    for (size_t k = 0; k < 6; ++k) {
        const Place at{{-425.0f + 170.0f * static_cast<float>(k), 0}, emoticon_size};
        kit.art_button(
            emoticon_names[k], race.emo_group, at,
            [&race](engine::GameObject& pressed) { race.btn_emoticon(pressed); }, "",
            std::string("emo_") + emoticon_names[k]);
    }

    // The status card keeps the tap area from being pressed until the start.
    engine::Image& cover = kit.cover("firs_win", &canvas, scene_kit::full_screen, {1, 1, 1, 0.35f});
    race.firs_win = &cover.game_object();
    kit.picture("start_card", race.firs_win, start_card_place);
    race.firs_txt = &kit.text("firs_txt", race.firs_win, start_text_place,
                              std::string(in_language("유저 찾는중...", "", "Looking for Users")), 64);
    // Over the card, so that a player can leave while waiting.
    race.back_btn = &kit.button(
                            "back_btn", &canvas, back_place, [&race](engine::GameObject&) { race.leave(); },
                            "<", palette::cream)
                         .game_object();
}

// The result window, over everything, and its ad-skip window.
void build_result(Kit& kit, engine::GameObject& canvas, race_controller& race) {
    race.over_win = &kit.window("over_win", &canvas, scene_kit::full_screen, {1, 1, 1, 0.5f}).game_object();
    engine::GameObject* card = &kit.picture("result_card", race.over_win, result_card_place).game_object();
    race.over_status_img[0] = &kit.picture("win_img", card, status_place, "win").game_object();
    race.over_status_img[1] = &kit.picture("lose_img", card, status_place, "lose").game_object();
    race.coin_sp = {kit.art("coin", {100, 100}), kit.art("ruby", {100, 100})};
    race.coin_img = &kit.picture("coin_img", card, coin_icon_place, "coin");
    kit.text("result_title", card, result_title_place, "경기 결과", 52);
    race.coin_text = &kit.text("coin_text", card, coin_text_place, "0", 72);
    kit.text("coin_plus_label", card, coin_plus_label_place, "레벨 보너스", 34);
    race.coin_plus = &kit.text("coin_plus_text", card, coin_plus_place, "", 36);
    kit.picture("exp_icon", card, exp_icon_place, "exp");
    kit.text("exp_label", card, exp_label_place, "경험치", 40);
    race.exp_text = &kit.text("exp_text", card, exp_text_place, "0", 48);
    race.star_row = &kit.object("star_row", card, star_row_place, false);
    kit.text("star_label", race.star_row, star_label_place, "지금까지 이긴 경기", 36);
    race.star_txt = &kit.text("star_txt", race.star_row, star_place, "", 40);
    engine::Button& video = kit.button(
        "video", card, video_place, [&race](engine::GameObject&) { race.video_on(); }, "", palette::butter);
    race.video = &video.game_object();
    race.btn_txt = &kit.text("btn_txt", race.video, {{0, 0}, {400, 160}}, "", 34);
    kit.button(
        "exit", card, exit_place, [&race](engine::GameObject&) { race.leave(); },
        std::string(in_language("나가기", "", "Exit")), palette::mint);
    race.coin_plus_layer = &kit.object("coin_plus", &canvas);

    race.ad_skip_win = &kit.window("ad_skip_win", &canvas, ad_skip_place).game_object();
    kit.text("ad_skip_text", race.ad_skip_win, {{0, 140}, {700, 160}},
             std::string(in_language("광고 스킵권을 사용할까요?", "", "Use an ad-skip ticket?")), 44);
    kit.button(
        "use_ad_skip", race.ad_skip_win, {{-230, -120}, {200, 120}},
        [&race](engine::GameObject&) { race.use_ad_skip(); }, std::string(in_language("사용", "", "Use")),
        palette::mint);
    kit.button(
        "show_ad", race.ad_skip_win, {{0, -120}, {200, 120}},
        [&race](engine::GameObject&) { race.show_ad(); }, std::string(in_language("광고", "", "Watch")),
        palette::sky);
    kit.button(
        "close_ad_skip", race.ad_skip_win, {{230, -120}, {200, 120}},
        [&race](engine::GameObject&) { race.close_ad_skip(); }, "X", palette::blush);
}

}  // namespace

void build_dog_race_scene(engine::Scene& scene) {
    Kit kit(scene, atlas);
    engine::GameObject& canvas = kit.canvas();
    kit.picture("track", &canvas, scene_kit::full_screen);
    auto& race = kit.object("multi", &canvas).add_component<multi>();
    engine::GameObject* my_lane = &kit.object("my_lane", &canvas, my_lane_place);
    engine::GameObject* op_lane = &kit.object("op_lane", &canvas, op_lane_place);
    race.my_goal = &kit.picture("my_goal", my_lane, marker_place, "goal").game_object();
    race.op_goal = &kit.picture("op_goal", op_lane, marker_place, "op_goal").game_object();
    multi::place_marker(*race.my_goal, 0);
    multi::place_marker(*race.op_goal, 0);
    runner(kit, race.my_look, "my_dog", "my_", &canvas, my_dog_place);
    runner(kit, race.op_look, "op_dog", "", &canvas, op_dog_place);
    for (const char* side : {"left", "right"}) {
        const bool left = std::string(side) == "left";
        race.btn.push_back(&kit.art_button(
            side, &canvas, left ? left_place : right_place,
            [&race](engine::GameObject& pressed) { race.clcik_btn(pressed); }, "",
            left ? "btn_left" : "btn_right"));
    }
    build_common(kit, canvas, race, my_dog_name_place, op_dog_name_place);
    build_result(kit, canvas, race);
    // Where a lost match service says so.
    build_message_popup(scene, canvas);
    kit.object("multi_event", &canvas).add_component<multi_event>();
}

void build_cat_race_scene(engine::Scene& scene) {
    Kit kit(scene, atlas);
    engine::GameObject& canvas = kit.canvas();
    kit.picture("cat_room", &canvas, scene_kit::full_screen);
    auto& race = kit.object("muti_cat_1", &canvas).add_component<muti_cat_1>();
    race.back_group = &kit.object("back_group", &canvas);
    race.bak_sp = {kit.art("bak_0", {260, 300}), kit.art("bak_1", {260, 300}), kit.art("bak_2", {260, 300})};
    race.my_goal = &kit.picture("my_goal", &canvas, my_box_place, "bak_0").game_object();
    race.op_goal = &kit.picture("op_goal", &canvas, op_box_place, "bak_0").game_object();
    race.front_group = &kit.object("front_group", &canvas);
    race.down = &kit.object("down", &canvas, my_down_place);
    race.up = &kit.object("up", &canvas, my_up_place);
    race.down_op = &kit.object("down_op", &canvas, op_down_place);
    race.up_op = &kit.object("up_op", &canvas, op_up_place);
    runner(kit, race.my_look, "my_cat", "my_", race.front_group, {my_down_place.at, cat_place.size});
    runner(kit, race.op_look, "op_cat", "", race.front_group, {op_down_place.at, cat_place.size});
    race.btn.push_back(&kit.art_button(
        "btn", &canvas, pad_place, [&race](engine::GameObject& pressed) { race.clcik_btn(pressed); }, "",
        "tap_pad"));
    build_common(kit, canvas, race, my_cat_name_place, op_cat_name_place);
    build_result(kit, canvas, race);
    // Where a lost match service says so.
    build_message_popup(scene, canvas);
    kit.object("multi_event", &canvas).add_component<multi_event>();
}
