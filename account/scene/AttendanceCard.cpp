/*
 * Builds the attendance card and hands its controls to the daily_check component. Fixed tables
 * give each field its label and picture, and build walks them in step while it lays out the
 * window, so field k, its prize and its stamp share one index. The component receives pointers to
 * the window, the stamps and the two day buttons, and the buttons call back into it. Registration
 * only passes build on; it has to run after the room's canvas and hud exist, since it hangs
 * everything on them.
 */
#include "account/scene/AttendanceCard.h"

#include <string>
#include <string_view>

#include "account/daily_check.h"
#include "core/EmptyNote.h"
#include "core/SceneKit.h"
#include "core/in_language.h"
#include "home/HomeSceneParts.h"
#include "platform/kit/WindowKit.h"

namespace {

using engine::GameObject;
using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;

// Layout.
const Place open_place{{495, 116}, {60, 60}};
// Places are a centre and a size, with y growing upwards. The card is 900 wide, so its content has
// to stay within 450 of the centre on either side; the outermost fields reach 320 + 70 = 390.
const Place card_place{{0, 80}, {900, 780}};
const Place title_place{{0, 300}, {640, 80}};
// The strip under the fields holds the day's two buttons, or the line that the day is stamped.
const Place strip_place{{0, -285}, {800, 130}};
// These places are measured from the strip's centre, not the card's. The two buttons span -340 to
// -40 and 40 to 340, inside the strip's 800.
const Place check_place{{-190, 0}, {300, 100}};
const Place ad_place{{190, 0}, {300, 100}};
const Place stamped_place{{0, 0}, {740, 70}};
const Place close_place{{375, 305}, {90, 80}};
constexpr engine::Color field_colour = palette::butter;
// Each field's prize in Korean, Japanese and the other languages.
struct Words {
    // The order matters: the tables below fill these by position, and words passes them on to
    // in_language in the same order.
    std::string_view korean, japanese, other;
};
constexpr Words coins{"500 코인", "500コイン", "500 coin"};
constexpr Words double_exp{"경험치 x2", "経験値x2", "EXP x2"};
// Entry k belongs to the same field as field_icons[k]. Both tables need at least the ten entries
// that build reads; a shorter one would be read past its end.
constexpr Words field_labels[] = {coins,
                                  double_exp,
                                  coins,
                                  {"사료 x2", "エサx2", "Food x2"},
                                  {"간식 x3", "おやつx3", "Treat x3"},
                                  coins,
                                  double_exp,
                                  {"하트", "ハート", "Heart"},
                                  {"에너지", "エネルギー", "Energy"},
                                  {"100 루비", "100ルビー", "100 Ruby"}};

// A label in the player's language.
std::string words(const Words& w) { return std::string(in_language(w.korean, w.japanese, w.other)); }

// Each field's prize picture.
constexpr const char* field_icons[] = {"coin_icon", "expx2_icon", "coin_icon",  "food_icon",   "treat_icon",
                                       "coin_icon", "expx2_icon", "heart_icon", "energy_icon", "ruby_icon"};

// Two rows of five, counted from the top left. For k = 7 the column is 7 % 5 = 2 and the row 7 / 5
// = 1 in whole numbers, which gives x = -320 + 320 = 0 and y = 120 - 230 = -110. That row ends at
// -210, just above the strip's top edge at -220.
Place field_place(int k) {
    return {{-320.0f + 160 * static_cast<float>(k % 5), 120.0f - 230 * static_cast<float>(k / 5)},
            {140, 200}};
}

}  // namespace

namespace attendance_card {

void extend_home_scene() { HomeSceneExtensions::add(build); }

void build(HomeSceneParts& parts) {
    Kit kit(parts.scene, room_atlas);
    GameObject& canvas = parts.canvas;
    // The component sits on an object of its own beside the window. The button handlers below hold
    // it by reference, so it has to live as long as they do.
    daily_check& card = kit.object("daily_check", &canvas).add_component<daily_check>();
    card.stamp_sound = scene_kit::sound("stamp");
    card.click_sound = scene_kit::sound("click");
    // One picture for each kind of prize, in the order the kinds first appear in field_icons;
    // repeated kinds such as the coin are listed once.
    card.sp = {kit.art("coin_icon", {100, 100}),  kit.art("expx2_icon", {100, 100}),
               kit.art("food_icon", {100, 100}),  kit.art("treat_icon", {100, 100}),
               kit.art("heart_icon", {100, 100}), kit.art("energy_icon", {100, 100}),
               kit.art("ruby_icon", {100, 100})};
    // Under the room's side column of icons, one of them.
    GameObject& open = kit.button(
                              "check_open", &parts.hud, open_place,
                              [&card](GameObject&) { card.check_open_btn(); }, "", palette::cream)
                           .game_object();
    kit.picture("check_open_picture", &open, {{0, 0}, open_place.size}, "daily_icon");
    // The card's paper: outlined, with a stitched edge, as the room's cards are.
    engine::Image& paper = kit.window("check_win", &canvas, card_place, palette::white);
    platform::window_kit::paper_frame(paper);
    GameObject& window = paper.game_object();
    card.check_win = &window;
    kit.text("check_title", &window, title_place, words({"출석부", "出席簿", "Attendance"}), 44);
    for (int k = 0; k < 10; ++k) {
        GameObject& field =
            kit.picture("check_field_" + std::to_string(k), &window, field_place(k), "check_field")
                .game_object();
        kit.picture("check_prize_" + std::to_string(k), &field, {{0, 20}, {86, 86}}, field_icons[k]);
        kit.text("check_label_" + std::to_string(k), &field, {{0, -60}, {140, 60}}, words(field_labels[k]),
                 24);
        // The stamp shares the prize's centre and is larger, 110 against 86, so it covers the
        // picture but leaves most of the label free.
        card.check[static_cast<size_t>(k)] =
            &kit.picture("check_" + std::to_string(k), &field, {{0, 20}, {110, 110}}, "stamp", false)
                 .game_object();
    }
    GameObject& strip = kit.plate("check_strip", &window, strip_place, palette::cream).game_object();
    card.check_button = &kit.button(
                                "check_btn", &strip, check_place, [&card](GameObject&) { card.check_btn(); },
                                words({"출석하기", "出席する", "Check"}), field_colour)
                             .game_object();
    card.ad_button = &kit.button(
                             "ad_check", &strip, ad_place, [&card](GameObject&) { card.ad_check(); },
                             words({"광고 보고 x2", "動画でx2", "Video x2"}), field_colour)
                          .game_object();
    // Once the day is stamped its buttons go, and the strip says when the next stamp is.
    auto& stamped = strip.add_component<EmptyNote>();
    stamped.note = &kit.text("check_stamped", &strip, stamped_place,
                             words({"오늘 출석 완료! 내일 또 만나요", "今日の出席完了!また明日",
                                    "Stamped for today! See you tomorrow"}),
                             34)
                        .game_object();
    // The note watches the same two objects the component holds, so the strip needs no call from
    // daily_check to change over.
    stamped.watched = {card.check_button, card.ad_button};
    kit.button(
        "check_close", &window, close_place, [&card](GameObject&) { card.check_close_btn(); }, "X",
        field_colour);
    // The card answers over the room, under the message and reward popups.
    if (GameObject* popups = parts.scene.find("reward_popup", true); popups && popups->parent() == &canvas)
        window.set_sibling_index(popups->sibling_index());
}

}  // namespace attendance_card
