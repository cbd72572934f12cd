// The left/right sort scene: the room with the queue of pets walking up from the back, the legend of
// each side on its board, the two sort buttons at the bottom, the score and the time bar at the top, the
// help and pause windows, and the result frame's game-over panel.
#include "minigames/left_right_sort/LeftRightSortScene.h"

#include <array>
#include <string>

#include "core/SceneKit.h"
#include "core/in_language.h"
#include "core/logo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/frame/ResultPanel.h"
#include "minigames/left_right_sort/left_right.h"
#include "minigames/play_windows/play_windows.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;

// Layout ---------------------------------------------------------------------------------------------

constexpr const char* atlas = "left_right";

// The slot anchors, front (0) to back (6). The steps shrink towards the back, as a queue seen from its
// front does, and each leaves the head of the pet behind in sight; a pet coming back starts 604 of an
// anchor's units (211 px) above the back slot, still below the time bar, and each slot forward it grows
// by 0.2 from 2.8.
constexpr std::array<float, 7> slot_y{-260, -145, -40, 55, 140, 215, 280};
constexpr float anchor_scale = 0.35f;
constexpr float back_pet_scale = 2.8f;
const Vec2 pet_size{300, 300};

const Place board_left_place{{-420, 330}, {210, 600}};
const Place board_right_place{{420, 330}, {210, 600}};
constexpr std::array<float, 3> legend_y{82, -88, -224};
const Vec2 legend_size{170, 170};

// Above the banner the frame moves to the screen's bottom edge.
const Place left_button_place{{-260, -650}, {380, 240}};
const Place right_button_place{{260, -650}, {380, 240}};

// The score board stands whole below the screen's top edge.
const Place top_group_place{{-60, 830}, {700, 300}};
const Place score_board_place{{0, 40}, {420, 130}};
const Place score_place{{0, 40}, {380, 110}};
const Place time_back_place{{0, -137}, {640, 70}};
const Place time_fill_place{{0, -137}, {600, 40}};

const play_windows_kit::HelpText help_text{
    "맨 앞의 아이를 양쪽 그림을 보고\n같은 쪽 버튼을 눌러 보내주세요!\n틀리면 시간이 줄어들어요.",
    "Look at the pictures on both sides\nand send the pet at the front\nto its side with the buttons!\n"
    "A wrong side costs time.",
    "両側の絵を見て、先頭の子を\n同じ側のボタンで送ってください！\n間違えると時間が減ります。",
    "ดูรูปทั้งสองข้าง แล้วกดปุ่ม\nข้างเดียวกันเพื่อส่งตัวที่อยู่\nหน้าสุดไป! ถ้าผิด เวลาจะลดลง"};

engine::Image& legend(Kit& kit, const std::string& name, GameObject& board, float y) {
    return kit.sprite_picture(name, &board, {{0, y}, legend_size});
}

}  // namespace

void build_left_right_sort_scene(engine::Scene& scene) {
    Kit kit(scene, atlas);
    GameObject& root = kit.canvas(palette::cream);
    kit.picture("room", &root, scene_kit::full_screen);

    auto& game = kit.object("left_right", &root, {}).add_component<left_right>();
    game.btn_sound = scene_kit::sound("click");
    game.buzz_sound = scene_kit::sound("buzz");
    game.gameover_sound = scene_kit::sound("game_over");
    game.coin_sound = scene_kit::sound("coin");
    game.go_sound = scene_kit::sound("pet_go");
    game.bgm = scene_kit::sound("left_right_bgm");
    game.level_up = scene_kit::sound("legend_up");

    game.win = &kit.object("win", &root, {{0, 0}, scene_kit::full_screen.size});
    GameObject& board_left =
        kit.picture("board_left", game.win, board_left_place, "legend_board").game_object();
    GameObject& board_right =
        kit.picture("board_right", game.win, board_right_place, "legend_board").game_object();
    kit.picture("arrow_left", &board_left, {{0, 250}, {90, 60}}, "legend_arrow_left");
    kit.picture("arrow_right", &board_right, {{0, 250}, {90, 60}}, "legend_arrow_right");
    for (size_t j = 0; j < 3; ++j) {
        game.pet_left[j] = &legend(kit, "pet_left_" + std::to_string(j), board_left, legend_y[j]);
        game.pet_right[j] = &legend(kit, "pet_right_" + std::to_string(j), board_right, legend_y[j]);
    }

    // Back to front, so that each pet is drawn over the ones behind it.
    for (int n = 6; n >= 0; --n) {
        const std::string number = std::to_string(n);
        GameObject& anchor =
            kit.object("pet_prant_" + number, game.win, {{0, slot_y[static_cast<size_t>(n)]}, {0, 0}});
        anchor.set_local_scale(anchor_scale);
        game.pet_prant[static_cast<size_t>(n)] = &anchor;
        engine::Image& pet = kit.sprite_picture("pet_" + number, &anchor, {{0, 0}, pet_size});
        pet.game_object().set_local_scale(back_pet_scale + 0.2f * static_cast<float>(6 - n));
        game.pet[static_cast<size_t>(n)] = &pet.game_object();
    }
    game.pet[7] = game.pet[0];

    game.btn[0] = &kit.art_button(
        "left", game.win, left_button_place, [&game](GameObject&) { game.left_btn(); }, "", "button_left");
    game.btn[1] = &kit.art_button(
        "right", game.win, right_button_place, [&game](GameObject&) { game.right_btn(); }, "",
        "button_right");

    GameObject& top = kit.object("top_group", &root, top_group_place);
    kit.picture("score_board", &top, score_board_place);
    game.score_txt = &kit.text("score_txt", &top, score_place, "0", 84);
    kit.picture("time_back", &top, time_back_place);
    game.time_fill = &kit.bar("time_fill", &top, time_fill_place, palette::white);
    game.time_fill->sprite = kit.art("time_bar", time_fill_place.size);

    play_windows_kit::build(kit, root, help_text);
    minigame_frame::ResultPanel panel = minigame_frame::build_frame(kit, root);
    panel.headline->text = in_language("좌우 분류", "左右仕分け", "Left or Right");
    game.gameover = panel.panel;
    game.over_score_txt = panel.score;
    game.coin_txt = panel.coins;
    game.coin_plus_text = panel.level_bonus;
    game.video_btn = panel.video_btn;
}
