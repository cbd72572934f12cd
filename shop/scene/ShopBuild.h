#pragma once
// The shop's builder at work: the room's kit, the parts the room offers, and the components the shop's
// objects are wired to. Each build_* function makes one area; shop_scene::build runs them in draw order.
#include "core/SceneKit.h"
#include "home/HomeSceneParts.h"

class ObjPooling;
class UI;
class shop;

namespace engine {
class Button;
class Text;
}  // namespace engine

struct ShopBuild {
    scene_kit::Kit kit;
    HomeSceneParts& parts;
    shop* store = nullptr;
    ObjPooling* pools = nullptr;
    UI* display = nullptr;
    engine::GameObject* window = nullptr;  // the shop window
    engine::GameObject* top = nullptr;     // what draws over the room but under the popups

    // Any object of the room by name, shown or not.
    engine::GameObject* room_object(const char* name) const;
    // A button of the shop window that calls the shop with the button's own object.
    engine::Button& button(const std::string& name, engine::GameObject* parent, scene_kit::Place place,
                           void (shop::*handler)(engine::GameObject&), const std::string& label = "",
                           bool shown = true);
    // A button of the cash-item window: its name is the cash item it asks for, unless another object of
    // the room already has that name.
    engine::Button& cash_button(const std::string& name, engine::GameObject* parent, scene_kit::Place place,
                                const std::string& label, const std::string& item = "");
};

void build_room_links(ShopBuild& b);
void build_pools(ShopBuild& b);
void build_room_extras(ShopBuild& b);
void build_shop_window(ShopBuild& b);
void build_cash_window(ShopBuild& b);
void build_dialogs(ShopBuild& b);
