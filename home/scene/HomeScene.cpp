#include "home/scene/HomeScene.h"

#include "core/File_Load.h"
#include "core/SharedServices.h"
#include "home/Food.h"
#include "home/HomeRoom.h"
#include "home/HomeSceneParts.h"
#include "home/Interior.h"
#include "home/Shower.h"
#include "home/SystemDialog.h"
#include "home/UI.h"
#include "home/menu.h"
#include "home/scene/HomeBuild.h"
#include "home/skin_change.h"

void build_home_scene(engine::Scene& scene) {
    HomeBuild b{scene_kit::Kit(scene, room_atlas)};
    b.canvas = &b.kit.canvas();
    // The seasonal backdrop lies behind the room; its date also picks the falling leaves.
    build_seasonal_background(scene, *b.canvas);

    // Created in this order, so that they are set up in this order: the catalogs before the display,
    // whose reload of the lists comes before the furniture is placed; and the display's start, which
    // replays the time away, before the pets' own.
    auto& catalogs = b.kit.object("File_Load", b.canvas).add_component<File_Load>();
    static_cast<CatalogDocuments&>(catalogs) = CatalogDocuments::from_assets();
    catalogs.scenes = "home";
    b.catalogs = &catalogs;
    b.kit.object("HomeRoom", b.canvas).add_component<HomeRoom>();
    engine::GameObject& parts = b.kit.object("controllers", b.canvas);
    b.ui = &b.kit.object("UI", &parts).add_component<UI>();
    b.interior = &b.kit.object("Interior", &parts).add_component<Interior>();
    b.hub = &b.kit.object("menu", &parts).add_component<menu>();
    b.food = &b.kit.object("Food", &parts).add_component<Food>();
    b.shower = &b.kit.object("Shower", &parts).add_component<Shower>();
    b.skin = &b.kit.object("skin_change", &parts).add_component<skin_change>();
    b.dialog = &b.kit.object("SystemDialog", &parts).add_component<SystemDialog>();

    build_room(b);
    build_hud(b);
    build_hub_panels(b);
    build_bag(b);
    build_bath(b);
    build_pet_windows(b);
    build_skin_window(b);
    build_room_windows(b);
    build_reward_popup(scene, *b.canvas);
    build_message_popup(scene, *b.canvas);

    HomeSceneParts offered{
        scene,        *b.canvas,      *b.effect_group,  *b.play_area,   *b.fall_group,     b.food_slots,
        b.cash_slots, *b.shop_button, *b.coupon_button, *b.rank_button, *b.friends_button, *b.mission_list,
        *b.hud};
    for (const auto& extend : HomeSceneExtensions::builders) extend(offered);
    hang_hud_top_from_top_edge(b);
}
