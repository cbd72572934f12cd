// The ice cup scene: what it shows, where, and which of its objects the game's pieces drive.
#include "minigames/ice_cup/IceCupScene.h"

#include <string>

#include "core/Language.h"
#include "core/SceneKit.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/frame/ResultPanel.h"
#include "minigames/frame/game_manager.h"
#include "minigames/ice_cup/GameMenus.h"
#include "minigames/ice_cup/GameOver.h"
#include "minigames/ice_cup/RemoveOldObjects.h"
#include "minigames/ice_cup/cup_platform.h"
#include "minigames/ice_cup/score_text.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using scene_kit::full_screen;
using scene_kit::Kit;
using scene_kit::Place;
namespace palette = scene_kit::palette;

// Layout ---------------------------------------------------------------------------------------------

constexpr const char* ice_atlas = "ice_cup";
// The buttons, the menu window and the home icon are drawn from this atlas, everything the game
// itself shows from the other.
constexpr const char* hud_atlas = "game_ui";

// The camera's point lies this far below the screen's centre, so the cube's cup sits low.
const Vec2 view_offset{0, -650};
// Under the camera, out of view: the clean-up line for old cups, then the game-over floor.
const Place remove_old_place{{0, -420}, {2400, 60}};
// A cube that misses its cup falls through the clean-up line, which reacts only to cups, and meets
// this floor further down.
const Place game_over_place{{0, -760}, {2400, 200}};

const Place score_place{{0, 830}, {600, 100}};
const Place exit_place{{440, 830}, {120, 120}};
// Under the score: the banner the frame moves to the screen's bottom edge covers the bottom.
const Place tap_hint_place{{0, 720}, {900, 70}};
const Place window_place{{0, 0}, {880, 760}};
const Place window_title_place{{0, 250}, {800, 110}};
const Place play_place{{0, -20}, {420, 130}};
const Place home_place{{0, -180}, {420, 130}};
const Place home_icon_place{{0, 0}, {100, 100}};

// Makes a text that starts out in Korean and gives its Language component both wordings. The
// strings are copied into the component, so temporaries may be passed.
engine::Text& worded(Kit& kit, const std::string& name, GameObject* parent, Place place,
                     const std::string& korean, const std::string& english, int size) {
    engine::Text& t = kit.text(name, parent, place, korean, size);
    auto& words = t.game_object().add_component<Language>();
    words.korea = korean;
    words.eng = english;
    return t;
}

}  // namespace

// Builds the objects from back to front and wires the components to each other by pointer. The
// world and the camera come first because GameMenus, GameOver and cup_platform all depend on them,
// and the result frame comes last, over the rest. No cup is made here: GameMenus makes the first
// two when it starts.
void build_ice_cup_scene(engine::Scene& scene) {
    Kit kit(scene, ice_atlas);
    Kit hud(scene, hud_atlas);
    GameObject& root = kit.canvas(palette::sky);
    kit.picture("sky", &root, full_screen);

    GameObject& world = kit.object("world", &root, {{0, 0}, {0, 0}});
    // Has to be set before GameMenus starts, since its first round makes cups in this world at
    // once.
    cup_platform::world = &world;
    // Numbering begins at 0 for each build of the scene and runs on through restarts, so a new cup
    // never shares its number with one made earlier in the same scene.
    cup_platform::made = 0;
    // BallInCup finds this object by its name, so the two strings have to match. As a child of the
    // world it shares the cups' coordinates, and its own children, the two triggers, follow the
    // view upwards.
    GameObject& camera = kit.object("Main Camera", &world, {{0, 0}, {0, 0}});
    kit.object("remove_old", &camera, remove_old_place).add_component<engine::BoxCollider2D>().is_trigger =
        true;
    camera.find_child("remove_old")->add_component<RemoveOldObjects>();
    GameObject& floor = kit.object("game_over_floor", &camera, game_over_place);
    floor.add_component<engine::BoxCollider2D>().is_trigger = true;
    // Kept for the end of this function, where the result frame is built and handed over.
    auto& over = floor.add_component<GameOver>();
    over.gameOverSound = scene_kit::sound("game_over");

    GameObject& menus_object = kit.object("GameMenus", &root, full_screen);
    auto& menus = menus_object.add_component<GameMenus>();
    menus.world = &world;
    menus.mainCamera = &camera;
    menus.view_offset = view_offset;
    menus.buttonSound = scene_kit::sound("click");

    menus.gameUI = &kit.object("gameUI", &root, full_screen);
    // The name matters as well as the pointer: GameMenus writes the score through the pointer at a
    // reset, while BallInCup looks the object up as "scoreText" after each landing.
    menus.scoreText = &kit.text("scoreText", menus.gameUI, score_place, score_text(0), 72);
    worded(kit, "tap_hint", menus.gameUI, tap_hint_place, "화면을 누르면 얼음이 점프해요!",
           "Tap to make the ice jump!", 40);
    // Despite its picture this button ends the round and opens the menu. The callbacks here refer
    // to the GameMenus component itself, not to a local copy, so they work after this function
    // returns for as long as that component lives.
    hud.art_button(
        "to_menu", menus.gameUI, exit_place, [&menus](GameObject&) { menus.exitToMainMenu(); }, "",
        "pause_button");

    // GameMenus plays as soon as it starts and hides this window, so it is first seen after the
    // button above is pressed.
    engine::Image& menu = hud.window("menuUI", &root, window_place, palette::white);
    menu.set_sprite(hud.art("window", window_place.size));
    menus.menuUI = &menu.game_object();
    worded(kit, "menu_title", menus.menuUI, window_title_place, "아이스 컵", "ICE CUP", 72);
    hud.art_button(
        "play_btn", menus.menuUI, play_place, [&menus](GameObject&) { menus.play(); }, "▶", "button");
    GameObject& home_btn = hud.art_button(
                                  "home_btn", menus.menuUI, home_place,
                                  [&menus](GameObject&) { menus.exitTheGame(); }, "", "button")
                               .game_object();
    hud.picture("home_icon", &home_btn, home_icon_place, "home_icon");

    over.result = minigame_frame::build_frame(kit, root);
    // Both sides hold the same panel: GameOver shows it and GameMenus hides it again.
    menus.gameOverMenuUI = over.result.panel;
    // A new game starts again in this scene.
    over.result.frame->restart_in_place = [&menus] { menus.restart(); };
}
