#include "shop/scene/ShopScene.h"

#include <algorithm>

#include "core/safearea.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/UI.h"
#include "shop/Admob.h"
#include "shop/ObjPooling.h"
#include "shop/scene/ShopArt.h"
#include "shop/scene/ShopBuild.h"
#include "shop/shop.h"

namespace {

// The ads component lives for the whole run, from the room's first build on.
void make_ads() {
    if (Admob::scrip) return;
    engine::Engine& engine = engine::Engine::current();
    engine::GameObject& holder = engine.create_object("Admob");
    Admob& ads = holder.add_component<Admob>();
    Admob::scrip = &ads;
    ads.UI_sp = {shop_art::icon("ruby"), {}, shop_art::icon("skin_ticket"), shop_art::icon("coin")};
    engine.dont_destroy_on_load(holder);
}

}  // namespace

namespace shop_scene {

void extend_home_scene() { HomeSceneExtensions::add(build); }

void build(HomeSceneParts& parts) {
    ShopBuild b{scene_kit::Kit(parts.scene, room_atlas), parts};
    engine::GameObject& canvas = parts.canvas;
    // The shop draws over the room and its hub panels, and under the room's ad-skip prompt (which a video
    // offer opens over the shop) and the windows, dialogs and popups after it.
    b.top = &b.kit.object("shop_layer", &canvas, {{0, 0}, {1080, 1920}});
    engine::GameObject* above = b.room_object("ad_alram_win");
    if (!above) above = b.room_object("reward_popup");
    if (above && above->parent() == &canvas) b.top->set_sibling_index(above->sibling_index());
    if (engine::GameObject* ui = b.room_object("UI")) b.display = ui->get_component<UI>();
    b.store = &b.kit.object("shop_holder", b.top).add_component<shop>();

    build_room_links(b);
    build_pools(b);
    build_room_extras(b);
    build_shop_window(b);
    build_cash_window(b);
    // The shop page, like the room's display, keeps below the banner the room shows at its top.
    hang_from_top_edge(*b.window);
    // The pet chooser hangs over the lists, under the dialogs.
    if (b.store->choice_win) b.store->choice_win->set_as_last_sibling();
    build_dialogs(b);
    parts.shop_button.add_listener([store = b.store](engine::GameObject& pressed) { store->clcik(pressed); });
    make_ads();
}

}  // namespace shop_scene

engine::GameObject* ShopBuild::room_object(const char* name) const { return parts.scene.find(name, true); }

engine::Button& ShopBuild::button(const std::string& name, engine::GameObject* parent, scene_kit::Place place,
                                  void (shop::*handler)(engine::GameObject&), const std::string& label,
                                  bool shown) {
    return kit.button(
        name, parent, place, [s = store, handler](engine::GameObject& pressed) { (s->*handler)(pressed); },
        label, scene_kit::palette::cream, shown);
}

engine::Button& ShopBuild::cash_button(const std::string& name, engine::GameObject* parent,
                                       scene_kit::Place place, const std::string& label,
                                       const std::string& item) {
    engine::Button& button = kit.button(
        name, parent, place,
        [s = store, asked = item.empty() ? name : item](engine::GameObject&) { s->cash_item(asked); }, label,
        {0.99f, 0.93f, 0.86f, 1});
    // An offer's two lines stay inside it in every language's longest wording.
    if (auto* text = button.game_object().get_component<engine::Text>()) text->font_size = 32;
    return button;
}
