// The stacking game's scene: what it shows, where, and which of its objects the game drives.
#include "minigames/stacking/StackingScene.h"

#include <string>
#include <vector>

#include "core/SceneKit.h"
#include "engine/object/GameObject.h"
#include "engine/three_d/Camera3D.h"
#include "engine/three_d/MeshRenderer3D.h"
#include "engine/three_d/Transform3D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/frame/ResultPanel.h"
#include "minigames/play_windows/play_windows.h"
#include "minigames/stacking/BlockScript.h"
#include "minigames/stacking/CameraController.h"
#include "minigames/stacking/ColorController.h"
#include "minigames/stacking/GameManager_1.h"
#include "minigames/stacking/GameplayController.h"
#include "minigames/stacking/MeshUVAdjuster.h"
#include "minigames/stacking/ObjectPooler.h"
#include "minigames/stacking/PerfectFlash.h"
#include "minigames/stacking/ScoreAndCashManager.h"
#include "minigames/stacking/SelfDisable.h"
#include "minigames/stacking/TowerView.h"
#include "minigames/stacking/UIManager.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using play_windows_kit::words;
using scene_kit::Kit;
using scene_kit::Place;

// Layout ---------------------------------------------------------------------------------------------

constexpr const char* atlas = "top";
// Only the play button is made through the kit opened on this atlas.
constexpr const char* hud_atlas = "game_ui";

// The tower, in world units: one block a unit square and a quarter high, on a pedestal.
const Vec3 start_block_size{1, 0.25f, 1};
const Vec3 pedestal_size{1, 6, 1};
// The pedestal is 6 high, so a centre at -3.125 puts its top at -0.125, exactly the underside of
// the start block, which is 0.25 high and centred on 0. A change to either height has to move this
// too.
const Vec3 pedestal_at{0, -3.125f, 0};
// The pedestal's texture covers it as it would a block a little under a unit high.
const Vec3 pedestal_texture_size{1, 0.9f, 1};
const Color pedestal_colour{0.94f, 0.87f, 0.78f, 1};
// The camera looks down at the tower from its front corner, from far enough to see it all.
constexpr float camera_pitch = 30;
constexpr float camera_turn = 45;
const Vec3 camera_at{-18.37f, 16.2f, -18.37f};
// Half the height of an orthographic view: 6 world units fit between the top and bottom of the
// screen, whatever the camera's distance.
constexpr float camera_half_height = 3;
const Color ink{0.36f, 0.24f, 0.2f, 1};
// TowerView blends over however many bands it is given, so this number can change alone; more
// bands give a smoother gradient and more images to draw.
constexpr int sky_bands = 24;

// Each Place pairs a position with a size. The title, the instructions and the play button are
// children of the home card, so they are placed relative to it.
const Place score_place{{0, 700}, {600, 200}};
const Place home_card_place{{0, 480}, {860, 520}};
const Place home_title_place{{0, 120}, {760, 120}};
const Place home_how_place{{0, -30}, {760, 160}};
const Place play_place{{0, -160}, {420, 140}};

// The palette the colours drift through: each entry a block colour and the background's two.
const std::vector<ColorBP> palette = {
    {{0.99f, 0.72f, 0.76f, 1}, {1.0f, 0.94f, 0.91f, 1}, {0.98f, 0.8f, 0.82f, 1}},
    {{0.62f, 0.8f, 0.96f, 1}, {0.91f, 0.96f, 1.0f, 1}, {0.72f, 0.85f, 0.97f, 1}},
    {{0.6f, 0.87f, 0.72f, 1}, {0.91f, 0.98f, 0.93f, 1}, {0.72f, 0.9f, 0.8f, 1}},
    {{1.0f, 0.85f, 0.5f, 1}, {1.0f, 0.98f, 0.89f, 1}, {1.0f, 0.89f, 0.68f, 1}},
    {{0.8f, 0.72f, 0.95f, 1}, {0.96f, 0.94f, 1.0f, 1}, {0.84f, 0.8f, 0.96f, 1}},
    {{1.0f, 0.74f, 0.58f, 1}, {1.0f, 0.95f, 0.89f, 1}, {1.0f, 0.82f, 0.72f, 1}},
};

// Makes a block that stands outside the pools. It gets no renderer of its own: TowerView draws it
// from its transform and its BlockScript, stretching a unit box by the object's scale, so size is
// in world units.
GameObject& block_object(const std::string& name, Vec3 at, Vec3 size) {
    GameObject& o = engine::Engine::current().create_object(name);
    o.set_local_position(at);
    o.set_local_scale(size);
    o.add_component<BlockScript>();
    return o;
}

// TowerView skips an object without a BlockScript, so a prefab that is to be drawn has to attach
// one.
engine::Prefab block_template() {
    return {"Block", [](GameObject& o) { o.add_component<BlockScript>(); }};
}

// SelfDisable starts its timers on enable, so activating a piece is enough to make it fall and
// later disappear.
engine::Prefab piece_template() {
    return {"leftoverBlock", [](GameObject& o) {
                o.add_component<BlockScript>();
                o.add_component<SelfDisable>();
            }};
}

engine::Prefab flash_template() {
    return {"Perfectfx", [](GameObject& o) {
                // The margin is added to the whole width and depth, so half of it falls on each
                // side of the start block's footprint.
                o.set_local_scale({start_block_size.x + PerfectFlash::margin, 0.02f,
                                   start_block_size.z + PerfectFlash::margin});
                // TowerView multiplies red, green and blue by each face's light but passes alpha
                // through, so all faces keep the 0.8.
                o.add_component<BlockScript>().color = {1, 1, 1, 0.8f};
                o.add_component<PerfectFlash>();
            }};
}

// The background: bands of flat colour down the screen, painted by the tower view from the colour
// controller's two colours (flat bands draw in a fraction of the time of a shaded quad).
std::vector<engine::Image*> sky(Kit& kit, GameObject& canvas) {
    GameObject& background = kit.object("background", &canvas, scene_kit::full_screen);
    std::vector<engine::Image*> bands;
    const float height = scene_kit::full_screen.size.y / static_cast<float>(sky_bands);
    for (int k = 0; k < sky_bands; ++k) {
        // Bands run from the top edge down, with y = 0 in the middle. On a screen 2400 high each
        // of the 24 would be 100 high, and the first would span 1200 to 1100 with its centre at
        // 1150.
        const float top = scene_kit::full_screen.size.y / 2 - height * static_cast<float>(k);
        // The extra unit of height makes neighbours overlap, so rounding cannot open a seam
        // between them. The colour is only a starting value, replaced in TowerView::late_update,
        // which takes index 0 as the top; the order of the vector therefore matters.
        bands.push_back(&kit.panel("sky_" + std::to_string(k), &background,
                                   {{0, top - height / 2}, {scene_kit::full_screen.size.x, height + 1}},
                                   palette[0].TopColor));
    }
    return bands;
}

}  // namespace

// Creates the objects and joins their components by plain pointers. An object is made before
// whatever points to it, so the order of the blocks below follows those links.
void build_stacking_scene(engine::Scene& scene) {
    Kit kit(scene, atlas);
    Kit hud(scene, hud_atlas);
    GameObject& canvas = kit.canvas();
    const std::vector<engine::Image*> background = sky(kit, canvas);

    // UIManager and ScoreAndCashManager dereference GameManager_1::Instance without a test when
    // they subscribe, so the scene cannot do without this object.
    kit.object("GameManager_1", &canvas).add_component<GameManager_1>();
    auto& colours = kit.object("ColorController", &canvas).add_component<ColorController>();
    colours.colorPalette = palette;

    GameObject& pedestal = block_object("pedestal", pedestal_at, pedestal_size);
    pedestal.get_component<BlockScript>()->color = pedestal_colour;
    pedestal.get_component<BlockScript>()->uvs = MeshUVAdjuster::box_uvs(pedestal_texture_size);
    GameObject& start_block = block_object("startBaseBlock", {0, 0, 0}, start_block_size);

    auto& pooler = kit.object("ObjectPooler", &canvas).add_component<ObjectPooler>();
    // TowerView walks the pooler's lists and draws the active copies, so a further kind of item
    // needs no change there as long as its template carries a BlockScript.
    pooler.itemsToPool = {{"Block", block_template(), 20, true},
                          {"leftoverBlock", piece_template(), 10, true},
                          {"Perfectfx", flash_template(), 3, true}};

    GameObject& camera_object = engine::Engine::current().create_object("main_camera");
    camera_object.set_local_position(camera_at);
    auto& turn = camera_object.add_component<engine::Transform3D>();
    turn.rotation_x = camera_pitch;
    turn.rotation_y = camera_turn;
    auto& camera = camera_object.add_component<engine::Camera3D>();
    camera.orthographic_size = camera_half_height;
    auto& camera_control = camera_object.add_component<CameraController>();
    camera_control.cam = &camera;
    camera_control.startBaseBlock = &start_block;

    auto& rules = kit.object("GameplayController", &canvas).add_component<GameplayController>();
    rules.startBaseBlock = &start_block;
    rules.colorController = &colours;
    rules.cameraController = &camera_control;
    rules.objectPooler = &pooler;
    rules.tap = scene_kit::sound("pop");
    rules.perfect = scene_kit::sound("star");

    auto& view = kit.object("TowerView", &canvas).add_component<TowerView>();
    view.tower = &view.game_object().add_component<engine::MeshRenderer3D>();
    view.tower->camera = &camera;
    view.tower->cull_back_faces = true;
    // TowerView has already sorted whole blocks, lower first and then farther first; sorting the
    // triangles again would undo that and could hide the sliding block behind the tower's top.
    view.tower->keep_mesh_order = true;
    view.tower->sprite = kit.art("block_skin", {512, 512});
    view.sky = background;
    view.pools = &pooler;
    view.colours = &colours;
    view.fixed = {&pedestal, &start_block};

    GameObject& home = kit.object("HomeScreen", &canvas, scene_kit::full_screen, false);
    GameObject& card = kit.picture("home_card", &home, home_card_place).game_object();
    kit.text("home_title", &card, home_title_place, words("탑 쌓기", "タワー積み", "Stack the Tower"), 76);
    kit.text("home_how", &card, home_how_place,
             words("블록이 탑 위에 올 때 터치하세요!", "ブロックが塔の上に来たらタップ！",
                   "Tap when the block is over the tower!"),
             42);
    // The hub is looked up when the button is pressed, not captured while the scene is being
    // built.
    hud.art_button(
        "play", &card, play_place, [](GameObject&) { GameManager_1::Instance->StartGame(); },
        words("시작", "スタート", "Play"), "button");

    GameObject& hud_screen = kit.object("HUD", &canvas, scene_kit::full_screen, false);
    auto& score_text = kit.text("scoretext_HUD", &hud_screen, score_place, "0", 150, ink);

    // This screen and the next have no content, but they need objects: OpenScreen logs an error
    // and leaves the old screen up when a name has none.
    GameObject& continue_screen = kit.object("ContinueGame", &canvas, scene_kit::full_screen, false);
    GameObject& buy_pop_up = kit.object("BuyPopUp", &canvas, scene_kit::full_screen, false);

    auto& screens = kit.object("UIManager", &canvas).add_component<UIManager>();
    // The frame has to be built before the screen list below, which copies the panel pointer out
    // of result.
    screens.result = minigame_frame::build_frame(kit, canvas);
    screens.scoretext_HUD = &score_text;
    screens.btn = scene_kit::sound("click");
    screens.coin_sound = scene_kit::sound("coin");
    // Names must match the strings from screen_name letter for letter. awake copies this list into
    // its lookup map, so the entries have to be in place before it runs.
    screens.UIScreens = {{"HomeScreen", &home},
                         {"HUD", &hud_screen},
                         {"GameOver", screens.result.panel},
                         {"ContinueGame", &continue_screen},
                         {"BuyPopUp", &buy_pop_up}};

    // It calls UIManager::Instance without a test on each landing and at game over, so it depends
    // on the screens above.
    kit.object("ScoreAndCashManager", &canvas).add_component<ScoreAndCashManager>();
}
