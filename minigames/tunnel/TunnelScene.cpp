// The tunnel game's scene: the 3-D world (the camera with the scrolling background, the ball, the
// tunnel mesh the game builds, the drop pool) drawn under the canvas, whose tap area steers; the start
// screen, the HUD with the score and the help and pause windows, and the result frame's panel as the
// over screen. World units: the camera shows 540 x 960 of them, half a canvas unit each.
#include "minigames/tunnel/TunnelScene.h"

#include <string>

#include "core/SceneKit.h"
#include "core/logo.h"
#include "engine/object/GameObject.h"
#include "engine/three_d/Camera3D.h"
#include "engine/three_d/MeshRenderer3D.h"
#include "minigames/frame/ResultPanel.h"
#include "minigames/play_windows/play_windows.h"
#include "minigames/tunnel/GameManager.h"
#include "minigames/tunnel/GameUI.h"
#include "minigames/tunnel/OverUI.h"
#include "minigames/tunnel/Player.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;
using play_windows_kit::words;

// Layout ---------------------------------------------------------------------------------------------

constexpr const char* atlas = "zigzag";
constexpr float camera_half_height = 480;
constexpr float camera_depth = -10;
// The balls' art and sizes in world units.
constexpr float ball_size = 11;
constexpr float ball_drawn = 30;
constexpr float drop_size = 8;
constexpr float drop_drawn = 22;
// The rock: lavender at the walls, paler far out.
constexpr Color wall_color{0.74f, 0.67f, 0.93f, 1};
constexpr Color outer_color{0.91f, 0.88f, 0.99f, 1};
// The corridor's scrolling chequer.
constexpr Color cream_tile{1.0f, 0.953f, 0.863f, 1};
constexpr Color peach_tile{1.0f, 0.925f, 0.82f, 1};

const Place title_place{{0, 560}, {820, 260}};
const Place title_text_place{{0, 575}, {760, 150}};
// Under the title card and its shadow.
const Place best_place{{0, 365}, {700, 80}};
const Place start_place{{0, -560}, {460, 170}};
const Place score_board_place{{-250, 850}, {400, 130}};
const Place score_place{{-250, 850}, {360, 110}};

const play_windows_kit::HelpText help_text{
    "화면을 터치하면\n공의 방향이 바뀌어요.\n벽에 닿지 않게 올라가세요!",
    "If you touch the screen,\ngoing direction be changed.", "画面をタッチすると 方向が変わります。",
    "แตะหน้าจอ เพื่อเปลี่ยนทาง"};

// A picture of the scene's art in the world, `size` world units (two canvas units each) across.
void sprite_quad(GameObject& o, engine::Camera3D& camera, const std::string& sprite, float size) {
    engine::add_sprite_quad(o, camera, scene_kit::art(atlas, sprite, {size * 2, size * 2}), size);
}

engine::Prefab ball(engine::Camera3D* camera, const std::string& sprite) {
    return {"ball", [camera, sprite](GameObject& o) {
                o.add_component<TunnelGame::Player>().collisionSize = ball_size;
                sprite_quad(o, *camera, sprite, ball_drawn);
            }};
}

}  // namespace

void build_tunnel_scene(engine::Scene& scene) {
    Kit kit(scene, atlas);
    GameObject& world = kit.object("tunnel_world", nullptr);
    GameObject& camera_object = kit.object("Main Camera", &world);
    camera_object.set_local_position({0, 0, camera_depth});
    auto& camera = camera_object.add_component<engine::Camera3D>();
    camera.orthographic_size = camera_half_height;

    auto& game = world.add_component<TunnelGame::GameManager>();
    game.gameCamera = &camera;
    game.start_clip = scene_kit::sound("pet_go");
    game.pop = scene_kit::sound("pop");
    game.coin = scene_kit::sound("coin");
    game.gameover = scene_kit::sound("game_over");
    game.playerInfos = {{ball(&camera, "ball"), false, 0}, {ball(&camera, "ball_1"), true, 300}};
    game.dropPrefab = {"drop", [&camera](GameObject& o) {
                           o.add_component<TunnelGame::Drop>().collisionSize = drop_size;
                           sprite_quad(o, camera, "drop", drop_drawn);
                       }};
    game.bkgColors = {cream_tile, peach_tile};
    game.bkgRepeatSize = 12;
    game.wallColor = wall_color;
    game.outerColor = outer_color;
    game.edgeColor = palette::ink;

    GameObject& canvas = kit.canvas(palette::clear);
    kit.cover("tap_area", &canvas, scene_kit::full_screen, palette::clear)
        .game_object()
        .add_component<TunnelGame::TapArea>();

    GameObject& start_ui = kit.object("start_ui", &canvas, scene_kit::full_screen);
    kit.picture("title_card", &start_ui, title_place);
    kit.text("title_text", &start_ui, title_text_place, words("지그재그", "ジグザグ", "Zigzag"), 96);
    kit.text("best_text", &start_ui, best_place,
             words("최고 점수 ", "ベスト ", "Best ") + std::to_string(static_cast<int>(logo::game_zigzag)),
             52);
    kit.art_button(
        "start_btn", &start_ui, start_place, [&game](GameObject&) { game.Play(); },
        words("시작", "スタート", "Start"), "start_button");

    GameObject& hud = kit.object("game_ui", &canvas, scene_kit::full_screen);
    auto& ui = hud.add_component<TunnelGame::GameUI>();
    kit.picture("score_board", &hud, score_board_place);
    ui.currentScoreText = &kit.text("score_text", &hud, score_place, "0", 84);
    ui.bgm = scene_kit::sound("background_3");
    play_windows_kit::build(kit, canvas, help_text);
    // The help and pause buttons belong to the HUD, shown only while the game runs.
    for (const char* button : {"help", "pause"}) canvas.find_child(button)->set_parent(&hud, true);

    minigame_frame::ResultPanel panel = minigame_frame::build_frame(kit, canvas);
    panel.headline->text = words("지그재그", "ジグザグ", "Zigzag");
    auto& over = panel.panel->add_component<TunnelGame::OverUI>();
    over.coin_sound = scene_kit::sound("coin");
    over.video_btn = panel.video_btn;
    over.scoreText = panel.score;
    over.coinsAmountText = panel.coins;
    over.coin_plus_text = panel.level_bonus;

    game.startUI = &start_ui;
    game.gameUI = &hud;
    game.overUI = panel.panel;
}
