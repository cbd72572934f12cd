/*
 * Fills the scene manager with the game's scene list, pairing a build index and a name with a
 * builder function for each entry. Five features first call their own extend_home_scene, and only
 * then is home registered, followed by the walk, the races and the minigames. The developer's test
 * scene closes the list. Nothing is built here by this code itself: it hands over function
 * pointers, and the scene manager is the one shared object they all go into.
 */
#include "app/SceneTable.h"

#include "account/scene/AccountScene.h"
#include "account/scene/DailyScene.h"
#include "app/TestScene.h"
#include "core/SceneIndex.h"
#include "core/scenes/CoreScenes.h"
#include "home/scene/HomeScene.h"
#include "minigames/bullet_dodge/BulletDodgeScene.h"
#include "minigames/car_chase/CarChaseScene.h"
#include "minigames/card_match/CardMatchScene.h"
#include "minigames/chooser/Game.h"
#include "minigames/example_game/ExampleGameScene.h"
#include "minigames/game_2048/Game2048Scene.h"
#include "minigames/ice_cup/IceCupScene.h"
#include "minigames/left_right_sort/LeftRightSortScene.h"
#include "minigames/match3/MatchThreeScene.h"
#include "minigames/orbit/OrbitScene.h"
#include "minigames/poo_dodge/PooDodgeScene.h"
#include "minigames/stacking/StackingScene.h"
#include "minigames/tunnel/TunnelScene.h"
#include "minigames/whack_a_mole/WhackAMoleScene.h"
#include "opening_walk/scenes/OpeningWalkScenes.h"
#include "race/scene/RaceScenes.h"
#include "shop/scene/ShopScene.h"
#include "social/scene/SocialScene.h"

namespace app {

// The name strings are separate from the scene_index constants and often differ from them:
// dog_race goes by "multi", tunnel by "zigzag" and orbit by "airplane". A scene looked up by name
// needs the string exactly as written here, so "muti_cat_1" must keep its spelling.
void register_scenes(engine::SceneManager& scenes) {
    scenes.register_scene(scene_index::logo, "logo", build_logo_scene);
    // These five calls stay ahead of the home registration, so whatever they set up is in place
    // before build_home_scene can be reached through this table.
    shop_scene::extend_home_scene();
    Game::extend_home_scene();
    account_scene::extend_home_scene();
    daily_scene::extend_home_scene();
    social_scene::extend_home_scene();
    scenes.register_scene(scene_index::home, "home", build_home_scene);
    scenes.register_scene(scene_index::loading, "loading", build_loading_scene);
    scenes.register_scene(scene_index::walk, "take_a_walk", build_walk_scene);
    scenes.register_scene(scene_index::opening, "opening", build_opening_scene);
    scenes.register_scene(scene_index::dog_race, "multi", build_dog_race_scene);
    scenes.register_scene(scene_index::cat_race, "muti_cat_1", build_cat_race_scene);
    scenes.register_scene(scene_index::whack_a_mole, "mole", build_whack_a_mole_scene);
    scenes.register_scene(scene_index::card_match, "card_game", build_card_match_scene);
    scenes.register_scene(scene_index::bullet_dodge, "avoid", build_bullet_dodge_scene);
    scenes.register_scene(scene_index::ice_cup, "ice", build_ice_cup_scene);
    scenes.register_scene(scene_index::poo_dodge, "poo_game", build_poo_dodge_scene);
    scenes.register_scene(scene_index::left_right_sort, "left_right", build_left_right_sort_scene);
    scenes.register_scene(scene_index::game_2048, "2048", build_2048_scene);
    scenes.register_scene(scene_index::tunnel, "zigzag", build_tunnel_scene);
    scenes.register_scene(scene_index::orbit, "airplane", build_orbit_scene);
    scenes.register_scene(scene_index::car_chase, "CarChase", build_car_chase_scene);
    scenes.register_scene(scene_index::stacking, "top", build_stacking_scene);
    scenes.register_scene(scene_index::match_three, "3matching", build_match_three_scene);
    scenes.register_scene(scene_index::example_game, "example_game", build_example_game_scene);
    // The index comes from TestScene.h (99) instead of scene_index, and the name is the word that
    // --first-scene takes.
    scenes.register_scene(test_scene_index, "driver_test", build_test_scene);
}

}  // namespace app
