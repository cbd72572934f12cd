// The heads-up display: the level and the counters along the top, a card per pet with its name, needs
// and own buttons, the side menu, the bar of the hub's main buttons, and the buttons beside a tapped pet.
#include <string>

#include "core/safearea.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/Interior.h"
#include "home/UI.h"
#include "home/menu.h"
#include "home/scene/HomeBuild.h"
#include "pets/Dog.h"
#include "pets/cat.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using scene_kit::Place;

constexpr engine::Color pill_colour{1.0f, 0.98f, 0.94f, 1};
constexpr engine::Color card_colour{1.0f, 0.98f, 0.94f, 0.95f};
constexpr engine::Color track_colour{0.92f, 0.88f, 0.82f, 1};
constexpr engine::Color bar_colour{0.98f, 0.97f, 0.95f, 1};
// Indexed together with need_names, bar_rows and PetHud::fills: entry 0 is hungry, 1 energy, 2
// feel, 3 dirty. Reordering one of them alone puts a need's colour or icon on another need's bar.
// The trick bars borrow entry 1.
constexpr engine::Color need_colours[4] = {
    {0.94f, 0.64f, 0.36f, 1}, {0.98f, 0.82f, 0.3f, 1}, {0.95f, 0.45f, 0.55f, 1}, {0.42f, 0.7f, 0.9f, 1}};
const char* need_names[4] = {"hungry", "energy", "feel", "dirty"};

// Used twice, for the dim back and for the heart that fills, so the two shapes lie exactly over
// each other.
const Place heart_place{{-442, 867}, {135, 120}};
// Under each counter of the top bar what goes with it: the player's name under the level heart (the
// account layer's label), the level's coin bonus under the coins, the ad skips under the rubies.
const Place bonus_place{{-150, 806}, {120, 44}};
const Place coin_place{{-170, 867}, {322, 82}};
const Place ruby_place{{192, 867}, {322, 82}};
const Place skip_label_place{{130, 806}, {200, 40}};
const Place skip_place{{290, 806}, {120, 48}};
const Place bonus_icon_place{{-225, 806}, {30, 30}};
const Place setting_place{{450, 867}, {110, 110}};
const Place coupon_place{{495, 284}, {60, 60}};
// Index 0 is the dog's card and 1 the cat's. The adopt button takes the same rectangle, and the
// shower and walk buttons take their x from here, so moving a card moves them too.
const Place card_places[2] = {{{-285, 690}, {440, 180}}, {{170, 690}, {440, 180}}};
const Vec2 face_at{-150, 18}, face_size{110, 96};
const Vec2 name_at{-150, -62};
// With the card 440 wide, a bar runs from 70 - 95 = -25 to 165, right of the face, which ends at
// -95, and inside the card's edge at 220.
const float bar_x = 70, bar_width = 190, bar_height = 22;
const float bar_rows[4] = {54, 18, -18, -54};
// Tall enough for the tallest face's line clear of the pill's edges.
const float pet_button_y = 560, pet_button_height = 64;
const Place side_bar{{495, 590}, {70, 410}};
const char* side_buttons[] = {"mission", "skin", "interior", "help", "rank", "friends"};
// The side menu's panel reaches down to 590 - 205 = 385 and this button's top is at 382, so a
// taller panel would cover it.
const Place side_toggle{{495, 352}, {60, 60}};
const Place ui_bar_place{{0, -825}, {1080, 270}};
// Picked by the same index as bar_buttons, whose length bounds the loop: another button there
// needs another colour here, or the read runs past the end.
constexpr engine::Color bar_button_colours[] = {{1.0f, 0.88f, 0.76f, 1},
                                                {1.0f, 0.89f, 0.87f, 1},
                                                {0.84f, 0.94f, 0.89f, 1},
                                                {0.91f, 0.88f, 0.99f, 1},
                                                {0.87f, 0.95f, 0.99f, 1}};
// Name, label, picture.
const char* bar_buttons[][3] = {{"food", "가방", "bag_icon"},
                                {"shop", "상점", "shop_icon"},
                                {"take_a_walk", "산책", "walk_icon"},
                                {"game", "게임", "game_icon"},
                                {"pet_sports", "운동회", "race_icon"}};
const Place ui_toggle{{478, -640}, {90, 60}};
// The edit mode's buttons take the place of the bar of main buttons along the bottom, clear of the
// furniture being moved and of the display along the top.
const Place edit_panel{{0, -825}, {1080, 270}};
const Place choice_place{{0, 0}, {320, 130}};
// Above the bar of main buttons, clear of the share button and the decoration score along the wall.
const Place tricks_place{{0, -560}, {860, 190}};
// Name (the trick it asks for), label.
const char* tricks[][2] = {{"sitdown", "앉아"}, {"hand", "손"}, {"lie", "엎드려"}, {"barking", "짖어"}};

// Pointers to members let one loop build both displays and still store the results in separately
// named fields of UI and menu.
struct PetHud {
    const char* prefix;  // "dog" or "cat"
    engine::Image* UI::*fills[4];
    engine::Text* UI::*name;
    GameObject* menu::*adopt;
};
// The dog has to stay first: build_hud takes index 0 as the dog when it picks names, labels, the
// card's place and the main_group slots.
const PetHud pet_huds[2] = {
    {"dog",
     {&UI::hungry_fill, &UI::energy_fill, &UI::feel_fill, &UI::dirty_fill},
     &UI::name,
     &menu::dog_adopt},
    {"cat",
     {&UI::cat_hungry_fill, &UI::cat_energy_fill, &UI::cat_feel_fill, &UI::cat_dirty_fill},
     &UI::cat_name,
     &menu::cat_adopt},
};

// Many buttons share this handler, so the pressed object passed along is what tells on_btn which
// one it was.
void on_hub(menu* hub, GameObject& o) { hub->on_btn(o); }

}  // namespace

// Needs canvas, ui, hub, interior, dog and kitty set in b. The two pets come from build_room, so
// that has to run first. Buttons whose action is not attached here are left in b as coupon_button,
// shop_button, rank_button and friends_button.
void build_hud(HomeBuild& b) {
    scene_kit::Kit& kit = b.kit;
    UI& ui = *b.ui;
    menu& hub = *b.hub;
    // hub is itself a reference, so the lambda refers to the menu object and not to a local of
    // this function; the buttons can go on calling it after the return, for as long as the menu
    // lives.
    auto hub_button = [&hub](GameObject& o) { on_hub(&hub, o); };
    GameObject& hud = kit.object("hud", b.canvas, scene_kit::full_screen);
    b.hud = &hud;

    // The faint copy keeps the heart's whole outline visible while the filled one over it is
    // partly empty.
    kit.picture("level_heart_back", &hud, heart_place, "level_heart").color = {1, 1, 1, 0.35f};
    engine::Image& heart = kit.picture("level_heart", &hud, heart_place);
    heart.filled = true;
    heart.fill_method = engine::FillMethod::vertical;
    ui.heart = &heart;
    ui.heart_txt =
        &kit.text("heart_txt", &heart.game_object(), {{0, 0}, heart_place.size}, "0", 52, {1, 1, 1, 1});
    // The level's coin bonus, marked by the coin it adds to.
    kit.picture("bonus_coin_icon", &hud, bonus_icon_place, "coin_icon");
    ui.coin_plus_txt = &kit.text("coin_plus_txt", &hud, bonus_place, "0%", 28);
    // The icon and the number are children of the pill and placed from its centre: the icon spans
    // -152 to -88 and the text box starts at -90, inside the pill's left edge at -161.
    GameObject& coins = kit.panel("coin_back", &hud, coin_place, pill_colour).game_object();
    kit.picture("coin_icon", &coins, {{-120, 0}, {64, 64}});
    ui.coin_txt = &kit.text("coin_txt", &coins, {{30, 0}, {240, 70}}, "0", 44);
    GameObject& rubies = kit.panel("ruby_back", &hud, ruby_place, pill_colour).game_object();
    kit.picture("ruby_icon", &rubies, {{-120, 0}, {64, 64}});
    ui.logo_txt = &kit.text("logo_txt", &rubies, {{30, 0}, {240, 70}}, "0", 44);
    kit.text("ad_skip_label", &hud, skip_label_place, "광고 스킵권", 26);
    ui.ad_skip_txt = &kit.text("ad_skip_txt", &hud, skip_place, "0", 30);
    GameObject& setting =
        kit.button("setting", &hud, setting_place, hub_button, "", pill_colour).game_object();
    kit.picture("setting_picture", &setting, {{0, 0}, {80, 80}}, "setting_icon");
    b.coupon_button = &kit.button("coupon_icon", &hud, coupon_place, {}, "", pill_colour);
    kit.picture("coupon_picture", &b.coupon_button->game_object(), {{0, 0}, coupon_place.size},
                "coupon_icon");
    hub.coupon_icon = &b.coupon_button->game_object();
    kit.object("temp_taget", &hud, {coin_place.at});

    for (size_t p = 0; p < 2; ++p) {
        const PetHud& pet = pet_huds[p];
        std::string prefix = pet.prefix;
        GameObject& card = kit.panel(prefix + "_card", &hud, card_places[p], card_colour).game_object();
        kit.picture(prefix + "_face", &card, {face_at, face_size});
        // The dot binds before .*, so this reads as ui.*(pet.name): the table gives the member, ui
        // the object.
        ui.*pet.name = &kit.text(prefix + "_name", &card, {name_at, {180, 44}}, "", 34);
        for (size_t n = 0; n < 4; ++n) {
            std::string need = need_names[n];
            // Built before the fill and in the same rectangle, so that the fill lies over it and
            // the track shows where the need has dropped.
            kit.panel(prefix + "_" + need + "_track", &card, {{bar_x, bar_rows[n]}, {bar_width, bar_height}},
                      track_colour);
            // The dog's fills carry no prefix: "hungry_fill" for the dog, "cat_hungry_fill" for
            // the cat. The tracks and icons are prefixed for both pets.
            ui.*pet.fills[n] = &kit.bar(p == 0 ? need + "_fill" : "cat_" + need + "_fill", &card,
                                        {{bar_x, bar_rows[n]}, {bar_width, bar_height}}, need_colours[n]);
            kit.picture(prefix + "_" + need + "_icon", &card, {{bar_x - 125, bar_rows[n]}, {30, 30}},
                        need + "_icon");
        }
        // The two buttons hang on the display, not on the card, so the card's x is added by hand.
        // For the dog, -285 gives centres at -375 and -195; at 160 wide they leave a gap of 20.
        float x = card_places[p].at.x;
        GameObject& shower =
            kit.button(prefix + "_shower", &hud, {{x - 90, pet_button_y}, {160, pet_button_height}},
                       hub_button, "목욕")
                .game_object();
        GameObject& walk = kit.button(prefix + "_take_a_walk", &hud,
                                      {{x + 90, pet_button_y}, {160, pet_button_height}}, hub_button, "산책")
                               .game_object();
        const bool dog = p == 0;
        hub.main_group[dog ? main_control::dog_card : main_control::cat_card] = &card;
        hub.main_group[dog ? main_control::dog_shower : main_control::cat_shower] = &shower;
        hub.main_group[dog ? main_control::dog_take_a_walk : main_control::cat_take_a_walk] = &walk;
        // Lies over the whole card. The listener keeps its own copy of prefix, because the loop's
        // string is gone by the time of a tap; click_adopt gets "dog" or "cat".
        hub.*pet.adopt = &kit.button(
                                 prefix + "_adopt", &hud, card_places[p],
                                 [u = &ui, prefix](GameObject&) { u->click_adopt(prefix); },
                                 dog ? "강아지 입양" : "고양이 입양", pill_colour, false)
                              .game_object();
    }
    hub.main_group[main_control::setting] = &setting;

    GameObject& side = kit.panel("side_menubar", &hud, side_bar, {1, 1, 1, 0.6f}).game_object();
    hub.side_menubar = &side;
    for (size_t k = 0; k < std::size(side_buttons); ++k) {
        std::string name = side_buttons[k];
        // Steps of 68 from 170 down to -170 for the six buttons; with half a button added they
        // reach 200 either way, inside the panel's 205. A seventh would stick out.
        Place place{{0, 170.0f - 68 * static_cast<float>(k)}, {60, 60}};
        // Made with no action, since the targets differ: the checks on the name below attach one
        // or hand the button out through b.
        engine::Button& button = kit.button(name, &side, place, {}, "", pill_colour);
        kit.picture(name + "_picture", &button.game_object(), {{0, 0}, place.size}, name + "_icon");
        if (name == "mission") button.add_listener([&hub](GameObject& o) { hub.mission_click(o); });
        if (name == "skin") button.add_listener(hub_button);
        if (name == "interior") {
            // Goes straight to the room with the action's name, the same entry that the edit
            // mode's done, close and reset buttons use.
            button.add_listener([room = b.interior](GameObject&) { room->btn_click("interior"); });
            b.interior->btn_icon = &button.game_object();
        }
        if (name == "help") button.add_listener([&ui](GameObject& o) { ui.help(o); });
        if (name == "rank") b.rank_button = &button;
        if (name == "friends") b.friends_button = &button;
    }
    // A child of the display and not of the panel, so that it stays reachable when the panel is
    // switched off.
    engine::Button& toggle = kit.button("side_menu", &hud, side_toggle, hub_button, "", pill_colour);
    kit.picture("side_menu_picture", &toggle.game_object(), {{0, 0}, side_toggle.size}, "side_menu_icon");

    GameObject& bar = kit.panel("ui_bar", &hud, ui_bar_place, bar_colour).game_object();
    hub.ui_bar = &bar;
    // menu_win and ui_bar are one object: hiding or showing it through either field affects both.
    hub.menu_win = &bar;
    for (size_t k = 0; k < std::size(bar_buttons); ++k) {
        std::string name = bar_buttons[k][0];
        // Centres at -416, -208, 0, 208 and 416. Buttons 177 wide leave 31 between them, and the
        // outermost ends at 504.5 of the bar's 540.
        Place place{{-416.0f + 208 * static_cast<float>(k), 30}, {177, 158}};
        engine::Button& button = kit.button(name, &bar, place, {}, "", bar_button_colours[k]);
        kit.picture(name + "_icon", &button.game_object(), {{0, 0}, {120, 100}}, bar_buttons[k][2]);
        // Hangs on the bar, not on the button, hence the button's x: its top at -65 is clear of
        // the button's lower edge at -49.
        kit.text(name + "_label", &bar, {{place.at.x, -90}, {200, 50}}, bar_buttons[k][1], 34);
        if (name == "shop") {
            b.shop_button = &button;
        } else if (name == "take_a_walk") {
            button.add_listener([&hub](GameObject& o) { hub.choice_btn(o); });
        } else {
            button.add_listener(hub_button);
        }
        if (name == "food") hub.main_group[main_control::food] = &button.game_object();
        if (name == "game") hub.main_group[main_control::game] = &button.game_object();
        if (name == "pet_sports") hub.main_group[main_control::pet_sports] = &button.game_object();
    }
    // The room's edit mode.
    GameObject& edit =
        kit.panel("interior_win", &hud, edit_panel, {0.98f, 0.97f, 0.95f, 1}, false).game_object();
    // The main buttons under it wait until the edit ends.
    edit.get_component<engine::Image>()->raycast_target = true;
    b.interior->win = &edit;
    // Name, the action it sends, label.
    const char* edit_buttons[][3] = {{"interior_done", "done", "완료"},
                                     {"interior_close", "close", "취소"},
                                     {"interior_reset", "reset", "초기화"}};
    for (int k = 0; k < 3; ++k) {
        // A string of its own for each pass, which the listener copies and sends when tapped.
        std::string action = edit_buttons[k][1];
        kit.button(
            edit_buttons[k][0], &edit, {{-340.0f + 340 * k, 30}, {300, 120}},
            [room = b.interior, action](GameObject&) { room->btn_click(action); }, edit_buttons[k][2]);
    }
    hub.ui = &kit.picture("ui", &hud, ui_toggle, "ui_shown");
    // A plain picture is turned into a button by hand here, so it has to be told to take taps;
    // hub.ui stays an Image whose art can be exchanged.
    hub.ui->raycast_target = true;
    hub.ui->game_object().add_component<engine::Button>().add_listener(hub_button);
    // The order matters to whoever indexes it: 0 is the shown picture, which the toggle starts
    // with, and 1 the hidden one.
    hub.ui_sp = {scene_kit::art(room_atlas, "ui_shown", ui_toggle.size),
                 scene_kit::art(room_atlas, "ui_hidden", ui_toggle.size)};

    hub.background_win = &kit.object("background_win", &hud);
    GameObject& choice = kit.panel("choice_win", &hud, choice_place, {1, 1, 1, 0.95f}, false).game_object();
    hub.choice_win = &choice;
    for (auto [name, pet, x] :
         {std::tuple{"choice_dog", "dog", -80.0f}, std::tuple{"choice_cat", "cat", 80.0f}}) {
        // Serves both as the listener's own copy of the pet's name and as the button's label.
        std::string which = pet;
        kit.button(
            name, &choice, {{x, 0}, {140, 100}}, [&hub, which](GameObject&) { hub.choice_pet_button(which); },
            which);
    }

    // The buttons beside a tapped pet ride on the pet, above its day counter.
    const Vec2 touch_group_at{0, 265}, touch_button_size{180, 80};
    // Parented to the pet, so the group follows it without any code and is not among the display's
    // parts that hang_hud_top_from_top_edge sorts.
    hub.dog_touch_g = &kit.object("dog_touch_g", &b.dog->game_object(), {touch_group_at}, false);
    kit.button("dog_touch_btn", hub.dog_touch_g, {{-100, 0}, touch_button_size}, hub_button, "쓰다듬기");
    kit.button(
        "training", hub.dog_touch_g, {{100, 0}, touch_button_size}, [&hub](GameObject&) { hub.training(); },
        "훈련");
    hub.cat_touch_g = &kit.object("cat_touch_g", &b.kitty->game_object(), {touch_group_at}, false);
    kit.button("cat_touch_btn", hub.cat_touch_g, {{-100, 0}, touch_button_size}, hub_button, "쓰다듬기");
    kit.button("fishing", hub.cat_touch_g, {{100, 0}, touch_button_size}, hub_button, "놀아주기");

    GameObject& trick_bar = kit.panel("training_G", &hud, tricks_place, card_colour, false).game_object();
    hub.training_G = &trick_bar;
    Dog& dog = *b.dog;
    // k ties each trick to its slot in training_lock and training_fill, so the order of tricks is
    // also the order of the dog's arrays.
    for (size_t k = 0; k < 4; ++k) {
        // Centres at -315, -105, 105 and 315; buttons 190 wide leave 20 between them and end at
        // 410 of the panel's 430.
        Vec2 at{-315.0f + 210 * static_cast<float>(k), 15};
        kit.button(
            tricks[k][0], &trick_bar, {at, {190, 110}}, [&dog](GameObject& o) { dog.training(o); },
            tricks[k][1]);
        // The lock hangs on the button's corner, so that the trick's name still reads.
        dog.training_lock[k] = &kit.picture("training_lock_" + std::to_string(k), &trick_bar,
                                            {at + Vec2{80, 50}, {48, 48}}, "training_lock")
                                    .game_object();
        // Under its button: the button ends at 15 - 55 = -40 and the bar's top is at -56.
        dog.training_fill[k] = &kit.bar("training_fill_" + std::to_string(k), &trick_bar,
                                        {{at.x, -65}, {170, 18}}, need_colours[1]);
    }
}

namespace {

// A holder that draws nothing of its own stands where its parts stand.
bool stands_in_upper_half(const GameObject& o) {
    // Something drawn is judged by its own centre. A y of exactly 0 counts as the lower half,
    // which keeps the choice window, placed at the middle, out of the top group.
    if (o.get_component<engine::Graphic>()) return o.local_position().y > 0;
    // Adding the holder's y brings a part into the display's frame: a holder at 0 with a part at
    // 806 counts as upper. One such direct child is enough; deeper ones are not looked at.
    for (const GameObject* part : o.children()) {
        if (part->local_position().y + o.local_position().y > 0) return true;
    }
    // Also the answer for a holder with neither a picture nor children, whatever its own height.
    return false;
}

}  // namespace

// Call it after build_hud, which sets b.hud, and after whatever else adds upper parts to the
// display: a part added later stays outside the group and does not move with it.
void hang_hud_top_from_top_edge(HomeBuild& b) {
    GameObject& hud = *b.hud;
    // A copy taken before hud_top exists: the new holder is not in the list, and moving parts to
    // another parent cannot disturb the loop.
    const std::vector<GameObject*> parts = hud.children();
    // Full screen like the display itself, so the parts' places mean the same under it.
    GameObject& top = b.kit.object("hud_top", &hud, scene_kit::full_screen);
    // Put first so that the group lies under what stays behind, such as the choice window and the
    // edit mode's panel.
    top.set_as_first_sibling();
    for (GameObject* part : parts) {
        if (stands_in_upper_half(*part)) part->set_parent(&top);
    }
    hang_from_top_edge(top);
}
