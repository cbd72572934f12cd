// The card match scene: what it shows, where, and which of its objects the controller drives.
#include "minigames/card_match/CardMatchScene.h"

#include <algorithm>
#include <string>

#include "core/SceneKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/card_match/card_game.h"
#include "minigames/frame/ResultPanel.h"
#include "minigames/play_windows/play_windows.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using play_windows_kit::words;
using scene_kit::full_screen;
using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;

// Layout ---------------------------------------------------------------------------------------------

constexpr const char* card_atlas = "card_game";
// The pieces every one of these games shares: buttons, windows, the bar, the coin.
constexpr const char* hud_atlas = "game_ui";

const Place score_title_place{{-330, 860}, {300, 60}};
const Place score_place{{-330, 790}, {300, 80}};
const Place coin_icon_place{{170, 800}, {80, 80}};
const Place coin_place{{320, 800}, {180, 80}};
const Place coin_plus_place{{320, 740}, {180, 50}};
const Place help_place{{-460, 640}, {110, 110}};
const Place pause_place{{460, 640}, {110, 110}};
// The bar's lower edge is at 640 - 35 = 605 and the board's upper edge at -100 + 690 = 590, so a
// taller bar would soon reach the cards.
const Place timer_place{{0, 640}, {700, 70}};
// Used twice, for the group inside its holder and for the frame inside the group, so both rest at
// offset zero.
const Place timer_frame_place{{0, 0}, {700, 70}};
// Leaves 20 at each end and 15 above and below inside the 700 x 70 frame.
const Place timer_fill_place{{0, 0}, {660, 40}};
// Between the time bar and the banner the frame moves to the screen's bottom edge.
const Place board_place{{0, -100}, {1000, 1380}};

// The card's natural size, and the room each takes in a spread.
const Vec2 card_size{200, 260};
// Each cell is 20 larger than the card both ways; that gap shrinks or grows with the spread's
// scale.
const Vec2 card_cell{220, 280};
// Columns and rows of the five layouts: 12, 16, 20, 24 and 30 cards.
constexpr std::pair<int, int> spread_grid[5] = {{3, 4}, {4, 4}, {4, 5}, {4, 6}, {5, 6}};
constexpr int face_count = 15;

// Shared by the help and pause windows. The places below are relative to the window, so they must
// stay within 440 to each side and 450 up and down of its centre.
const Place window_place{{0, 0}, {880, 900}};
const Place window_title_place{{0, 340}, {800, 90}};
const Place help_text_place{{0, 40}, {780, 520}};
// The pause window's three buttons have their centres at 30, -120 and -270. Steps of 150 leave 20
// between buttons 130 tall.
const Place window_button_top{{0, -120}, {420, 130}};
const Place window_button_middle{{0, -270}, {420, 130}};
const Place window_button_low{{0, 30}, {420, 130}};
const Place ok_place{{0, -330}, {300, 120}};

// The order here is Korean, English, Japanese, Thai, whereas words() takes Korean, Japanese,
// English.
const play_windows_kit::HelpText help_text{
    "같은 그림의 카드끼리 짝을 맞춰 주세요.\n단계를 깰수록 맞춰야 할\n카드가 늘어나요.",
    "Match the same cards.\nIf you complete the stage,\nnext stage will\nready more cards\nyou have to "
    "match.@ _ @",
    "同じ絵のカード同士でペアを合わせてください。クリアするほど合わせるべきカードの数が伸びます。",
    "หาคู่การ์ดที่มีรูปเดียวกัน แต่ละขั้นจำนวนการ์ดจะเพิ่มขึ้นเรื่อยๆ"};

// Works out the card scale and the card centres, relative to the board's centre, for one grid. For
// 5 x 6 the width allows 1000 / 1100 = 0.91 and the height 1380 / 1680 = 0.82; the smaller is used
// so that both fit, and the first card lands at about (-361, 575).
CardSpread spread(std::pair<int, int> grid) {
    auto [columns, rows] = grid;
    CardSpread s;
    s.scale =
        std::min(board_place.size.x / (columns * card_cell.x), board_place.size.y / (rows * card_cell.y));
    // Places run left to right from the top row, so the place at index n is in row n / columns.
    // Dividing by 2.0f keeps the half steps that centre an even count: four columns sit at -1.5,
    // -0.5, 0.5 and 1.5 cells.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            s.places.push_back({(column - (columns - 1) / 2.0f) * card_cell.x * s.scale,
                                ((rows - 1) / 2.0f - row) * card_cell.y * s.scale});
        }
    }
    return s;
}

// A window drawn with the shared art, hidden until its owner opens it.
GameObject& window(Kit& hud, const std::string& name, GameObject& root) {
    engine::Image& w = hud.window(name, &root, window_place, palette::white);
    w.set_sprite(hud.art("window", window_place.size));
    return w.game_object();
}

}  // namespace

// Builds the whole scene once and hands the card_game component pointers to the objects it drives.
// Two kits are used because the art comes from two atlases: kit for the cards and background, hud
// for the shared buttons, windows and bar.
void build_card_match_scene(engine::Scene& scene) {
    Kit kit(scene, card_atlas);
    Kit hud(scene, hud_atlas);
    GameObject& root = kit.canvas(palette::mint);
    kit.picture("card_background", &root, full_screen, "background");

    GameObject& controller = kit.object("card_game", &root, full_screen);
    auto& game = controller.add_component<card_game>();
    game.bibi = scene_kit::sound("bibi");
    game.dingdong = scene_kit::sound("dingdong");
    game.click = scene_kit::sound("click");
    game.btn_sound = scene_kit::sound("click");
    game.bgm = scene_kit::sound("card_music");
    game.turn_sound = scene_kit::sound("card_turn");
    game.coin_sound = scene_kit::sound("coin");

    kit.text("live_score_title", &root, score_title_place, words("점수", "スコア", "SCORE"), 40);
    game.score_txt = &kit.text("score_txt", &root, score_place, "0", 64);
    hud.picture("live_coin_icon", &root, coin_icon_place, "coin");
    game.coin_txt = &kit.text("coin_txt", &root, coin_place, "0", 56);
    game.coin_txt->alignment = engine::TextAlign::middle_left;
    game.coin_plus_text = &kit.text("coin_plus_text_live", &root, coin_plus_place, "", 32);
    game.coin_plus_text->alignment = engine::TextAlign::middle_left;

    // The time bar in its frame; the group shakes around its place.
    GameObject& timer_holder = kit.object("timer", &root, timer_place);
    // The holder carries the position on screen, so the group can be shaken and put back to zero
    // without knowing where the bar is. The frame and fill are its children and move with it.
    game.timer_g = &kit.object("timer_g", &timer_holder, timer_frame_place);
    hud.picture("timer_frame", game.timer_g, timer_frame_place, "bar_frame");
    game.time_fill = &kit.bar("time_fill", game.timer_g, timer_fill_place, palette::white);
    game.time_fill->set_sprite(hud.art("bar_fill", timer_fill_place.size));

    // The board: thirty cards, laid out by level.
    game.back_card = kit.art("card_back", card_size);
    game.turn_card = kit.frames<2>("card_turn", card_size);
    // Faces are added in number order, so an index into front_card is also the number in the art's
    // name.
    for (int face = 0; face < face_count; ++face)
        game.front_card.push_back(kit.art("card_face_" + std::to_string(face), card_size));
    // spread_grid has five entries, so card_group must not have more than five.
    for (size_t layout = 0; layout < game.card_group.size(); ++layout)
        game.card_group[layout] = spread(spread_grid[layout]);
    GameObject& board = kit.object("card_board", &root, board_place);
    // The capture refers to the component itself, not to this function's local name, so the
    // handler still works after the function returns, for as long as the component exists.
    auto tapped = [&game](GameObject& card) { game.click_btn(card); };
    // All the cards are made once, face down and stacked at the board's centre; their places come
    // from card_group. A card's object name is its index in game.cards, so the two must stay in
    // step.
    for (int num = 0; num < card_most_cards; ++num) {
        engine::Button& card =
            kit.button(std::to_string(num), &board, {{0, 0}, card_size}, tapped, "", palette::white);
        game.cards[num] = card.get_component<engine::Image>();
        game.cards[num]->set_sprite(game.back_card);
    }

    // One handler serves both the help button and the help window's OK button; help_click receives
    // the pressed object, which tells it which one was used.
    auto help = [&game](GameObject& pressed) { game.help_click(pressed); };
    hud.art_button("help", &root, help_place, help, "", "help_button");
    hud.art_button(
        "pause", &root, pause_place, [&game](GameObject&) { game.Pause_btn(); }, "", "pause_button");

    game.help_win = &window(hud, "help_win", root);
    kit.text("help_title", game.help_win, window_title_place, words("도움말", "遊び方", "How to play"), 60);
    kit.text("text_help", game.help_win, help_text_place, play_windows_kit::help_words(help_text), 44);
    hud.art_button("ok", game.help_win, ok_place, help, words("확인", "確認", "OK"), "button");

    game.pause_win = &window(hud, "pause_win", root);
    kit.text("pause_title", game.pause_win, window_title_place, words("일시정지", "一時停止", "Paused"), 60);
    hud.art_button(
        "play", game.pause_win, window_button_low, [&game](GameObject&) { game.Play_btn(); }, "▶", "button");
    hud.art_button(
        "pause_new_game", game.pause_win, window_button_top,
        [&game](GameObject&) { game.NewGameButtonHandler(); }, "↻", "button");
    hud.art_button(
        "pause_exit", game.pause_win, window_button_middle,
        [&game](GameObject&) { game.ExitGameButtonHandler(); }, "⌂", "button");

    // Stops the build if the last level needs more pictures than were loaded above. It covers the
    // other levels only as long as the last one has the most pairs.
    static_assert(face_count >= card_levels.back().pairs);
    game.result = minigame_frame::build_frame(kit, root);
}
