// The orbit game's scene: the sky behind, the 3-D world (the camera, the orbit's ring, the launcher in
// the middle, the figure "Player" at the top of the orbit; the coins and missiles the game makes) and
// the canvas over it with the tap area, the level and the coins gathered, the title at level 1, the
// "tap to start" pulse and the result frame's panel. World units: the camera shows 7.2 x 12.8.
#include "minigames/orbit/OrbitScene.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/SceneKit.h"
#include "engine/object/GameObject.h"
#include "engine/three_d/BoxCollider3D.h"
#include "engine/three_d/Camera3D.h"
#include "engine/three_d/MeshRenderer3D.h"
#include "engine/three_d/Transform3D.h"
#include "minigames/frame/ResultPanel.h"
#include "minigames/orbit/AnimatedAtlas.h"
#include "minigames/orbit/GameController.h"
#include "minigames/orbit/LauncherController.h"
#include "minigames/orbit/MissileController.h"
#include "minigames/orbit/PlayerController.h"
#include "minigames/orbit/ScaleAnimator.h"
#include "minigames/orbit/TimedDestroy.h"
#include "minigames/orbit/orbit_rules.h"
#include "minigames/play_windows/play_windows.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;
using play_windows_kit::words;

// Layout ---------------------------------------------------------------------------------------------

constexpr const char* atlas = "airplane";
constexpr float camera_half_height = 6.4f;
// World sizes: drawn, and of the contact boxes.
constexpr float figure_drawn = 0.95f, figure_box = 0.55f;
constexpr float coin_drawn = 0.42f, coin_box = 0.34f;
constexpr float launcher_drawn = 1.7f;
constexpr float missile_drawn = 0.42f, missile_box = 0.22f;
constexpr float explosion_drawn = 1.3f;
// The explosion's sheet: a burst, then puffs of smoke, at the sheet's own 16 tiles a second.
constexpr int explosion_tiles_x = 4;
constexpr int explosion_tiles_y = 3;
// Seconds a missile that met nothing flies before it goes.
constexpr float missile_life = 3;
// The orbit's ring: its half width and segments.
constexpr float ring_half_width = 0.045f;
constexpr int ring_segments = 96;
constexpr Color ring_color{0.36f, 0.24f, 0.2f, 0.35f};

const Place level_title_place{{-300, 880}, {300, 60}};
const Place level_place{{-300, 800}, {300, 110}};
const Place score_board_place{{220, 830}, {420, 130}};
const Place coin_icon_place{{80, 830}, {90, 90}};
const Place score_place{{260, 830}, {260, 110}};
// The title card shows again over the result panel at game over: it fits between the level and coin
// displays and the panel's top edge.
const Place logo_place{{0, 688}, {400, 126}};
const Place logo_text_place{{0, 8}, {340, 90}};
const Place tap_place{{0, -640}, {900, 120}};

// A picture of the scene's art in the world, `size` world units (150 canvas units each) across.
void sprite_quad(GameObject& o, engine::Camera3D& camera, const std::string& sprite, float size) {
    engine::add_sprite_quad(o, camera, scene_kit::art(atlas, sprite, {size * 150, size * 150}), size);
}

// A thin ring around the origin in one colour.
engine::Mesh3D ring(float radius) {
    engine::Mesh3D m;
    for (int k = 0; k <= ring_segments; ++k) {
        const double a = 2 * std::numbers::pi * k / ring_segments;
        const float s = static_cast<float>(std::sin(a)), c = static_cast<float>(std::cos(a));
        m.vertices.push_back({(radius - ring_half_width) * s, (radius - ring_half_width) * c, 0});
        m.vertices.push_back({(radius + ring_half_width) * s, (radius + ring_half_width) * c, 0});
        if (k == 0) continue;
        const int i = 2 * k;
        m.triangles.insert(m.triangles.end(), {i - 2, i - 1, i, i - 1, i + 1, i});
    }
    m.colors.assign(m.vertices.size(), ring_color);
    return m;
}

}  // namespace

void build_orbit_scene(engine::Scene& scene) {
    Kit kit(scene, atlas);
    kit.picture("sky", nullptr, scene_kit::full_screen);
    GameObject& world = kit.object("orbit_world", nullptr);
    GameObject& camera_object = kit.object("Main Camera", &world);
    camera_object.set_local_position({0, 0, -10});
    auto& camera = camera_object.add_component<engine::Camera3D>();
    camera.orthographic_size = camera_half_height;

    GameObject& orbit = kit.object("orbit_ring", &world);
    auto& ring_renderer = orbit.add_component<engine::MeshRenderer3D>();
    ring_renderer.mesh = ring(orbit_rules::orbit_radius);
    ring_renderer.camera = &camera;

    GameObject& launcher_object = kit.object("Launcher", &world);
    sprite_quad(launcher_object, camera, "launcher", launcher_drawn);
    auto& launcher = launcher_object.add_component<LauncherController>();
    launcher.shootSfx = scene_kit::sound("pop");
    launcher.missile_parent = &world;
    engine::Prefab explosion{"ExplosionFx", [&camera](GameObject& o) {
                                 o.add_component<engine::Transform3D>();
                                 sprite_quad(o, camera, "explosion_sheet", explosion_drawn);
                                 auto& sheet = o.add_component<AnimatedAtlas>();
                                 sheet.tileX = explosion_tiles_x;
                                 sheet.tileY = explosion_tiles_y;
                                 o.add_component<ExplosionController>();
                                 o.add_component<ScaleAnimator>().runOnce = true;
                             }};
    launcher.missile = {"Missile", [&camera, explosion](GameObject& o) {
                            o.add_component<engine::Transform3D>();
                            sprite_quad(o, camera, "missile", missile_drawn);
                            o.add_component<engine::BoxCollider3D>(Vec3{missile_box, missile_box, 1});
                            o.add_component<MissileController>().explosionFx = explosion;
                            o.add_component<QuickDestroy>().destroyDelay = missile_life;
                        }};

    GameObject& figure = kit.object("Player", &world);
    figure.set_tag("Player");
    figure.set_local_position({0, orbit_rules::orbit_radius, 0});
    figure.add_component<engine::Transform3D>().rotation_y = 180;
    sprite_quad(figure, camera, "plane", figure_drawn);
    figure.add_component<engine::BoxCollider3D>(Vec3{figure_box, figure_box, 1});
    auto& player = figure.add_component<PlayerController>();
    player.availablePlayerImage = {scene_kit::art(atlas, "plane", {figure_drawn * 150, figure_drawn * 150})};
    player.eatCoin = scene_kit::sound("coin");

    GameObject& canvas = kit.canvas(palette::clear);
    kit.cover("tap_area", &canvas, scene_kit::full_screen, palette::clear)
        .game_object()
        .add_component<OrbitTapArea>()
        .figure = &player;
    kit.text("level_title", &canvas, level_title_place, words("레벨", "レベル", "LEVEL"), 44);
    auto& game = kit.object("GameController", &canvas).add_component<GameController>();
    game.uiLevelNumber = &kit.text("level_text", &canvas, level_place, "1", 96);
    kit.picture("score_board", &canvas, score_board_place);
    kit.picture("live_coin_icon", &canvas, coin_icon_place, "coin");
    game.uiScore = &kit.text("score_text", &canvas, score_place, "0", 80);
    game.uiLogo = &kit.picture("logo_card", &canvas, logo_place).game_object();
    kit.text("logo_text", game.uiLogo, logo_text_place, words("비행기", "飛行機", "Airplane"), 64);
    engine::Text& tap = kit.text("tap_to_start", &canvas, tap_place,
                                 words("화면을 터치해서 시작!", "タッチしてスタート！", "Tap to start!"), 60);
    tap.game_object().add_component<ScaleAnimator>();
    game.uiTapToStart = &tap.game_object();
    game.coin_parent = &world;
    game.coin = {"Coin", [&camera](GameObject& o) {
                     o.set_tag("Coin");
                     o.add_component<engine::Transform3D>();
                     sprite_quad(o, camera, "coin", coin_drawn);
                     o.add_component<engine::BoxCollider3D>(Vec3{coin_box, coin_box, 1});
                 }};
    game.coin_sound = scene_kit::sound("coin");

    minigame_frame::ResultPanel panel = minigame_frame::build_frame(kit, canvas);
    // The title card comes back at game over above the result's veil, drawn whole rather than dimmed.
    game.uiLogo->set_as_last_sibling();
    panel.headline->text = words("비행기", "飛行機", "Airplane");
    game.uiFinishPlane = panel.panel;
    game.uiRestartBtn = &panel.new_game->game_object();
    game.uiYourScore = panel.score;
    game.coin_total = panel.coins;
    game.level_total_txt = panel.level_bonus;
    game.video_btn = panel.video_btn;
}
