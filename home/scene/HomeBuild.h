#pragma once
// The home room's builder at work: the kit, the canvas and the components the parts are wired to. Each
// build_* function makes one area of the room; build_home_scene runs them in draw order.
#include <array>

#include "core/SceneKit.h"
#include "home/HomeSceneParts.h"

class Dog;
class File_Load;
class Food;
class Interior;
class Shower;
class SystemDialog;
class UI;
class cat;
class menu;
class skin_change;

namespace engine {
class Button;
}

struct HomeBuild {
    scene_kit::Kit kit;
    engine::GameObject* canvas = nullptr;
    // Its text slots take the scene's texts that follow the language.
    File_Load* catalogs = nullptr;
    UI* ui = nullptr;
    menu* hub = nullptr;
    Interior* interior = nullptr;
    Food* food = nullptr;
    Shower* shower = nullptr;
    skin_change* skin = nullptr;
    SystemDialog* dialog = nullptr;
    Dog* dog = nullptr;
    cat* kitty = nullptr;
    engine::GameObject* effect_group = nullptr;
    engine::GameObject* play_area = nullptr;
    engine::GameObject* fall_group = nullptr;
    std::array<engine::GameObject*, 7> food_slots{};
    std::array<engine::GameObject*, 5> cash_slots{};
    engine::Button* shop_button = nullptr;
    engine::Button* coupon_button = nullptr;
    engine::Button* rank_button = nullptr;
    engine::Button* friends_button = nullptr;
    engine::GameObject* mission_list = nullptr;
    engine::GameObject* hud = nullptr;
};

// In draw order.
void build_room(HomeBuild& b);
void build_hud(HomeBuild& b);
void build_hub_panels(HomeBuild& b);
void build_bag(HomeBuild& b);
void build_bath(HomeBuild& b);
void build_pet_windows(HomeBuild& b);
void build_skin_window(HomeBuild& b);
void build_room_windows(HomeBuild& b);
// Once every layer has put its part of the display on the hud: what stands in its upper half hangs from
// the screen's top edge, so that a top banner moves it down whole, and the bar along the bottom stays.
void hang_hud_top_from_top_edge(HomeBuild& b);
