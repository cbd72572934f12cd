// The hub's panels: the settings with the music list, the race panel and its help, the mini-game panel,
// the mission window, the account reset and the ad-skip prompt.
#include <string>

#include "core/logo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/menu.h"
#include "home/scene/HomeBuild.h"
#include "home/scene/RoomStyle.h"
#include "home/seams/RoomMiniGames.h"

namespace {

using engine::GameObject;
using room_style::close_place;
using room_style::row_colour;
using room_style::small_window;
using room_style::window_colour;
using room_style::window_place;
using scene_kit::Place;

// Each mini-game's button, its label and its picture: a piece of the game's own art.
struct MiniGameButton {
    const char *name, *label, *atlas, *sprite;
};
// The list fills the panel row by row, three to a row, so the order here is the order on screen.
// All the buttons share one handler that gets just the button's object, so the first field, its
// name, is what sets a game apart there. The entries "top" and "2048" take their pictures from the
// home atlas.
constexpr MiniGameButton games[] = {{"poo_game", "똥 피하기", "poo_game", "poo"},
                                    {"card_game", "카드 맞추기", "card_game", "card_back"},
                                    {"mole_game", "두더지 잡기", "mole", "mole"},
                                    {"3matching", "3매치", "3matching", "block_red"},
                                    {"zigzag", "지그재그", "zigzag", "ball"},
                                    {"avoid", "총알 피하기", "avoid", "dog_player"},
                                    {"left_right", "좌우 분류", "left_right", "button_left"},
                                    {"top", "탑 쌓기", "home", "game_top_icon"},
                                    {"carchase", "자동차 추격", "car_chase", "car"},
                                    {"airplane", "비행기", "airplane", "plane"},
                                    {"ice", "아이스컵", "ice_cup", "cup_0"},
                                    {"2048", "2048", "home", "game_2048_icon"}};
// Inside a button 200 high the picture spans -38 to 82 and the label -93 to -43, which leaves 5
// between them.
const Place game_picture_place{{0, 22}, {130, 120}};
const Place game_label_place{{0, -68}, {250, 50}};

}  // namespace

// Builds the windows hidden and stores pointers to them in the hub, which shows and hides them
// later. The hub must already exist in b. Windows made later on the canvas are drawn over earlier
// ones.
void build_hub_panels(HomeBuild& b) {
    scene_kit::Kit& kit = b.kit;
    menu& hub = *b.hub;
    // The capture refers to the menu component itself and not to b, so the handler still works
    // after the build has ended and b is gone.
    auto on_btn = [&hub](GameObject& o) { hub.on_btn(o); };

    // Settings.
    GameObject& setting =
        kit.panel("setting_win", b.canvas, window_place, window_colour, false).game_object();
    hub.setting_win = &setting;
    kit.button("close_setting", &setting, close_place, on_btn, "X");
    const char* pairs[][2] = {{"sound_on", "효과음 켜기"},
                              {"sound_off", "효과음 끄기"},
                              {"back_sound_on", "배경음 켜기"},
                              {"back_sound_off", "배경음 끄기"}};
    // The on and off buttons of a pair share one place. Entries 0 and 1 go to hub.sound at height
    // 450, entries 2 and 3 to hub.bgm at 330; in both arrays index 0 is on and index 1 is off, so
    // the order of the pairs above matters.
    for (int k = 0; k < 4; ++k) {
        float y = k < 2 ? 450.0f : 330.0f;
        GameObject& o =
            kit.button(pairs[k][0], &setting, {{-220, y}, {380, 100}}, on_btn, pairs[k][1], row_colour)
                .game_object();
        (k < 2 ? hub.sound : hub.bgm)[static_cast<size_t>(k % 2)] = &o;
    }
    // The hub keeps the button's image and not its object, because the state is shown by swapping
    // between the two sprites below, on first and off second.
    hub.effect = kit.button("effect", &setting, {{220, 450}, {380, 100}}, on_btn, "반짝이 효과", row_colour)
                     .game_object()
                     .get_component<engine::Image>();
    hub.effect_sp = {scene_kit::art(room_atlas, "effect_on", {380, 100}),
                     scene_kit::art(room_atlas, "effect_off", {380, 100})};
    hub.camera_img =
        kit.button("camera", &setting, {{220, 330}, {380, 100}}, on_btn, "산책 카메라", row_colour)
            .game_object()
            .get_component<engine::Image>();
    hub.camera_sp = {scene_kit::art(room_atlas, "camera_on", {380, 100}),
                     scene_kit::art(room_atlas, "camera_off", {380, 100})};
    kit.text("music_title", &setting, {{0, 220}, {800, 60}}, "배경 음악", 40);
    // The list of tracks ends clear of the account's row of buttons below it.
    hub.sound_sp = {scene_kit::art(room_atlas, "track", {760, 76}),
                    scene_kit::art(room_atlas, "track_chosen", {760, 76})};
    // Rows start at 130 and go down by 90, so the fifth lies at -230; at 76 high they leave gaps
    // of 14. Names count from 0 and labels from 1, so "track_0" is shown as number 1.
    for (size_t k = 0; k < 5; ++k) {
        engine::Button& row = kit.button(
            "track_" + std::to_string(k), &setting, {{0, 130.0f - 90 * static_cast<float>(k)}, {760, 76}},
            [&hub](GameObject& o) { hub.select_sound(o); }, "음악 " + std::to_string(k + 1), row_colour);
        hub.sound_img[k] = row.game_object().get_component<engine::Image>();
        // Each row starts with the plain sprite, so hub.sound_sp has to be filled before this
        // loop.
        hub.sound_img[k]->sprite = hub.sound_sp[0];
    }
    const char* actions[][2] = {{"quit", "게임 종료"}, {"Privacy", "개인정보"}, {"reset_win", "계정 초기화"}};
    // Three to a row: their labels are a size smaller than the kit's, clear of the round ends in English.
    for (int k = 0; k < 3; ++k) {
        // The label is a Text on the button's own object, which is why the size can be changed
        // through get_component. The three buttons lie at -300, 0 and 300.
        kit.button(actions[k][0], &setting, {{-300.0f + 300 * k, -480}, {260, 100}}, on_btn, actions[k][1],
                   row_colour)
            .game_object()
            .get_component<engine::Text>()
            ->font_size = 32;
    }
    // A child of the settings window, so it disappears with it. Three names are easily mixed up:
    // "reset_win" is the button in the settings row, "reset_window" this dialog, which the hub
    // holds as reset_win, and "reset" the button that confirms.
    GameObject& reset = kit.panel("reset_window", &setting, small_window, window_colour, false).game_object();
    hub.reset_win = &reset;
    kit.text("reset_text", &reset, {{0, 120}, {760, 200}}, "계정을 삭제하고 처음부터 시작할까요?", 40);
    kit.button("reset", &reset, {{-180, -150}, {300, 110}}, on_btn, "삭제", row_colour);
    kit.button("reset_close", &reset, {{180, -150}, {300, 110}}, on_btn, "유지", row_colour);

    // The race panel.
    GameObject& sports = kit.panel("sports_win", b.canvas, window_place, window_colour, false).game_object();
    hub.sports_win = &sports;
    kit.button("sports_close", &sports, close_place, on_btn, "X");
    kit.button("mult_dog", &sports, {{-220, 150}, {360, 300}}, on_btn, "강아지 운동회", row_colour);
    kit.button("cat_sport", &sports, {{220, 150}, {360, 300}}, on_btn, "고양이 운동회", row_colour);
    // Both texts start empty; the hub gets the pointers so that it can fill them in.
    hub.dog_sport_num = &kit.text("dog_sport_num", &sports, {{-220, -60}, {420, 60}}, "", 30);
    hub.cat_sport_num = &kit.text("cat_sport_num", &sports, {{220, -60}, {420, 60}}, "", 30);
    kit.button("help_sports", &sports, {{0, -300}, {300, 100}}, on_btn, "운동회 방법", row_colour);
    // Hung on the canvas beside the race panel and made after it, so it is drawn on top and hiding
    // the panel does not hide it.
    GameObject& sports_help =
        kit.panel("help_sports_win", b.canvas, small_window, window_colour, false).game_object();
    hub.help_sports_win = &sports_help;
    kit.text("help_sports_text", &sports_help, {{0, 60}, {760, 300}}, "최대한 빨리 눌러서 경주에서 이겨요!",
             40);
    kit.button("exit_help_sports", &sports_help, {{0, -200}, {300, 100}}, on_btn, "확인", row_colour);

    // The mini-game panel: its buttons open the games through the chooser.
    // Its veil dims the room's displays around it (the coins, the level) and keeps their taps from it.
    GameObject& chooser =
        kit.cover("game_win", b.canvas, scene_kit::full_screen, room_style::veil, false).game_object();
    hub.game = &chooser;
    // Made visible inside the hidden veil, so switching hub.game alone shows or hides both
    // together.
    GameObject& panel = kit.panel("game_panel", &chooser, window_place, window_colour).game_object();
    kit.button("game_close", &panel, close_place, on_btn, "X");
    for (size_t k = 0; k < std::size(games); ++k) {
        // The division by 3 is done on whole numbers before the cast and gives the row. Game 4 is
        // in column 1 of row 1, at 0 and 190; the twelfth, index 11, is at 300 and -270.
        Place place{{-300.0f + 300 * static_cast<float>(k % 3), 420.0f - 230 * static_cast<float>(k / 3)},
                    {280, 200}};
        const MiniGameButton& game = games[k];
        // The button's own label stays empty, because the text goes into a separate object under
        // the picture.
        GameObject& button =
            kit.button(game.name, &panel, place, RoomMiniGames::chosen, "", row_colour).game_object();
        engine::Image& picture =
            kit.sprite_picture(std::string(game.name) + "_picture", &button, game_picture_place,
                               scene_kit::art(game.atlas, game.sprite, game_picture_place.size));
        picture.preserve_aspect = true;
        kit.text(std::string(game.name) + "_label", &button, game_label_place, game.label, 32);
    }

    // The missions and achievements; the mission layer fills the list.
    GameObject& missions =
        kit.panel("mission_win", b.canvas, window_place, window_colour, false).game_object();
    hub.mission_win = &missions;
    // The buttons of this window go to mission_click and not to on_btn. It compares the object
    // names "close", "dog_get" and "cat_get" exactly, so renaming one here would make its button
    // do nothing but click.
    auto mission_click = [&hub](GameObject& o) { hub.mission_click(o); };
    kit.button("close", &missions, close_place, mission_click, "X");
    // The two reward buttons start hidden, and mission_click hides the pressed one again after
    // paying.
    kit.button("dog_get", &missions, {{-220, 450}, {360, 100}}, mission_click, "강아지 보상", row_colour,
               false);
    kit.button("cat_get", &missions, {{220, 450}, {360, 100}}, mission_click, "고양이 보상", row_colour,
               false);
    // Left empty here and passed on through b; build_home_scene dereferences it for the
    // extensions, so it must be set before they run.
    b.mission_list = &kit.object("mission_list", &missions, {{0, -100}, {900, 1000}});

    // The ad-skip prompt.
    GameObject& prompt =
        kit.panel("ad_alram_win", b.canvas, small_window, window_colour, false).game_object();
    hub.ad_alram_win = &prompt;
    kit.text("ad_alram_text", &prompt, {{0, 120}, {760, 160}}, "광고 스킵권을 사용할까요?", 40);
    // The prompt's three buttons call their hub methods directly, so their names play no part in
    // what they do.
    kit.button(
        "use_adskip", &prompt, {{-260, -150}, {240, 110}}, [&hub](GameObject&) { hub.use_adskip(); }, "티켓",
        row_colour);
    kit.button(
        "view_ad", &prompt, {{0, -150}, {240, 110}}, [&hub](GameObject&) { hub.view_ad(); }, "광고 보기",
        row_colour);
    kit.button(
        "exit_ad_win", &prompt, {{260, -150}, {240, 110}}, [&hub](GameObject&) { hub.exit_ad_win(); }, "닫기",
        row_colour);
    hub.ad_win = &kit.object("ad_win", b.canvas, {}, false);
    hub.ad_position = &kit.object("ad_position", b.canvas, {{0, 960}});
    hub.ad_no_position = &kit.object("ad_no_position", b.canvas, {{0, 960}});

    hub.btn_sound = scene_kit::sound("click");
    hub.turn_off_sound = scene_kit::sound("pop");
    hub.cash = scene_kit::sound("reward");
    // The hub's array sets how many tracks are loaded, named from "background_0" upwards.
    for (size_t k = 0; k < hub.back_bgm.size(); ++k)
        hub.back_bgm[k] = scene_kit::sound("background_" + std::to_string(k));
    hub.sleep_bgm = scene_kit::sound("sleep_back");
    hub.canvas = b.canvas;
}
