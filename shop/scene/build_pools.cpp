// The object pools and their templates: the shop's row and the room's effects (tap bursts, hearts, petting
// hearts and trails, soap bubbles, coins, leaves, sparkles), with the bag slots the room placed.
#include <string>

#include "core/Ruby_effect.h"
#include "core/drag.h"
#include "core/fall_sc.h"
#include "core/go_to_coin.h"
#include "core/touch.h"
#include "core/touch_heart.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "home/bubble.h"
#include "home/grade_alone_ani.h"
#include "shop/ObjPooling.h"
#include "shop/scene/ShopArt.h"
#include "shop/scene/ShopBuild.h"

namespace {

using engine::GameObject;
using scene_kit::Kit;
using scene_kit::Place;

constexpr engine::Color row_colour{1.0f, 0.99f, 0.96f, 1};
constexpr engine::Color lock_colour{0.2f, 0.18f, 0.22f, 0.55f};
constexpr engine::Color badge_colour{0.96f, 0.45f, 0.5f, 1};
constexpr engine::Color deco_colour{0.78f, 0.89f, 0.98f, 1};
constexpr engine::Color white{1, 1, 1, 1};
const engine::Vec2 row_size{1000, 340};

constexpr const char* ui_atlas = "ui";

// One shop row; its children in the order the pools read them (see ObjPooling::ShopRow).
void build_shop_row(GameObject& row) {
    // The pool hands over nothing but the row, so the kits are made from the row's own scene and
    // no ShopBuild is needed when the template runs.
    Kit kit(*row.scene(), room_atlas);
    Kit icons(*row.scene(), ui_atlas);
    row.set_size(row_size);
    // The body is 330 high in a row of 340, which leaves a 10 unit gap between rows stacked edge
    // to edge.
    engine::Image& body = kit.cover("item_btn", &row, {{0, 0}, {row_size.x, row_size.y - 10}}, row_colour);
    body.game_object().add_component<engine::Button>();
    // The two currency icons share one spot, left of the price, so just one should be visible at a
    // time. They are children of the body and take no place in the row's own child order.
    icons.picture("coin_icon", &body.game_object(), {{290, -115}, {56, 56}}, "coin");
    icons.picture("ruby_icon", &body.game_object(), {{290, -115}, {56, 56}}, "ruby");
    // Sized for the widest face's "ENDSALE" and catalog names.
    kit.text("price", &row, {{400, -115}, {180, 60}}, "", 36);
    kit.panel("picture", &row, {{-270, 0}, {440, 320}}, white);
    kit.text("item_name", &row, {{225, 110}, {530, 70}}, "", 36);
    // Seven stars, named star1 to star7, with centres 46 apart from x 20 to x 296; at 42 wide they
    // leave 4 between them. Each is a direct child, so changing the count shifts the position of
    // every later child.
    for (int k = 0; k < 7; ++k) {
        engine::Image& star =
            kit.panel("star" + std::to_string(k + 1), &row, {{20.0f + 46 * k, 45}, {42, 42}}, white);
        star.sprite = shop_art::icon("star", {42, 42});
    }
    // Covers exactly the picture's area and comes after it, so it darkens the picture. Text and
    // badge follow, which keeps both readable on a locked row.
    kit.panel("lock", &row, {{-270, 0}, {440, 320}}, lock_colour);
    kit.text("lock_text", &row, {{-270, 0}, {300, 90}}, "", 56, white);
    engine::Image& badge = kit.panel("new", &row, {{-440, 135}, {110, 50}}, badge_colour);
    kit.text("new_text", &badge.game_object(), {{0, 0}, {110, 50}}, "NEW", 30, white);
    // No handler is given, here or for the "see" button below: the template knows no shop to call,
    // so whoever uses the row has to attach the listeners.
    engine::Button& lock_buy = kit.button("lock_buy", &row, {{110, -115}, {230, 76}}, {}, "", deco_colour);
    icons.picture("lock_buy_ruby", &lock_buy.game_object(), {{-80, 0}, {44, 44}}, "ruby");
    kit.text("lock_buy_price", &lock_buy.game_object(), {{25, 0}, {150, 60}}, "", 36);
    // A smaller label than the kit's keeps clear of the small button's round ends.
    kit.button("see", &row, {{400, -25}, {170, 66}}, {}, "입어 보기", deco_colour)
        .game_object()
        .get_component<engine::Text>()
        ->font_size = 32;
    engine::Image& deco = kit.panel("deco", &row, {{400, 45}, {170, 56}}, deco_colour);
    kit.text("deco_label", &deco.game_object(), {{-35, 0}, {100, 50}}, "꾸미기", 26);
    kit.text("deco_text", &row, {{440, 45}, {80, 56}}, "", 34);
}

// Makes a prefab for a plain picture from the room's atlas. The name serves as both the object's
// name and the picture's; only its pointer is captured, so pass a string literal. Nothing is built
// until the prefab's function runs on a new object, and extra then comes last, when size and image
// are already in place.
engine::Prefab picture_effect(const char* name, engine::Vec2 size, std::function<void(GameObject&)> extra) {
    return {name, [name, size, extra = std::move(extra)](GameObject& o) {
                o.set_size(size);
                auto& image = o.add_component<engine::Image>(scene_kit::art(room_atlas, name, size));
                // Effects are drawn over the room, so they must not catch the taps meant for what
                // lies under them.
                image.raycast_target = false;
                // A caller may pass an empty function, and calling an empty std::function throws.
                if (extra) extra(o);
            }};
}

}  // namespace

// Only stores templates and links in the pools; the effects themselves are made when a template
// runs. The parts' effect group, play area and bag slots must exist beforehand, since their
// addresses are taken here.
void build_pools(ShopBuild& b) {
    Kit& kit = b.kit;
    HomeSceneParts& parts = b.parts;
    GameObject& holder = kit.object("ObjPooling", b.top);
    ObjPooling& pools = holder.add_component<ObjPooling>();
    b.pools = &pools;

    pools.PoolObj_item = {"shop_row", build_shop_row};
    pools.PoolObj_grade =
        picture_effect("sparkle", {60, 60}, [](GameObject& o) { o.add_component<grade_alone_ani>(); });
    pools.PoolObj_touch_heart =
        picture_effect("touch_heart", {20, 20}, [](GameObject& o) { o.add_component<touch_heart>(); });
    // Hearts and coins use the same flight component. They differ in taget_name, and the coin also
    // sets a sound.
    pools.PoolObj_heart = picture_effect("heart", {20, 20}, [](GameObject& o) {
        auto& flight = o.add_component<go_to_coin>();
        flight.taget_name = "level_heart";
    });
    pools.PoolObj_drag = picture_effect("drag", {40, 40}, [](GameObject& o) { o.add_component<drag>(); });
    pools.PoolObj_touch = picture_effect("touch", {20, 20}, [](GameObject& o) {
        // The eight frames are cut at the same 20 by 20 as the still picture, so the effect keeps
        // its size when the frames replace it.
        o.add_component<touch>().effect_sp = scene_kit::frames<8>(room_atlas, "touch", {20, 20});
    });
    pools.PoolObj_bubble = picture_effect("bubble", {20, 20}, [](GameObject& o) {
        o.set_tag("bubble");
        // The collider matches the picture's 20 by 20; change the two together.
        o.add_component<engine::BoxCollider2D>(engine::Vec2{20, 20}).is_trigger = true;
        o.add_component<bubble>();
    });
    pools.PoolObj_coin = picture_effect("coin", {20, 20}, [](GameObject& o) {
        auto& flight = o.add_component<go_to_coin>();
        flight.taget_name = "coin_icon";
        flight.coin_sound = scene_kit::sound("coin");
    });
    pools.PoolObj_fall = picture_effect("fall", {40, 40}, [](GameObject& o) {
        o.add_component<fall_sc>().falling_sp = scene_kit::frames<8>(room_atlas, "fall", {40, 40});
    });
    // Written out instead of using picture_effect, which draws from the room's atlas while the
    // ruby is in the "ui" one. The component also needs pointers to the image and the text; both
    // belong to this object or its child, so they last as long as it does.
    pools.PoolObj_ruby = {
        "ruby_effect", [](GameObject& o) {
            Kit kit(*o.scene(), ui_atlas);
            auto& image = o.add_component<engine::Image>(kit.art("ruby", {40, 40}));
            image.raycast_target = false;
            o.set_size({40, 40});
            auto& effect = o.add_component<Ruby_effect>();
            effect.img = &image;
            effect.txt = &kit.text("ruby_effect_text", &o, {{0, -30}, {120, 30}}, "+25", 20);
        }};

    // The sparkles' holder; a room preview takes them into itself.
    GameObject& social_rows = kit.object("social_rows", b.top, {}, false);
    pools.back_group = &kit.object("back_group", &social_rows);
    // Touch, falling and coin effects all go into one group, so they share a single draw order
    // there.
    pools.touch_group = &parts.effect_group;
    pools.fall_group = &parts.effect_group;
    pools.coin_group = &parts.effect_group;
    pools.Play_Obj = &parts.play_area;
    // The pool's array sets the count, so parts.food_slots needs at least as many entries. A slot
    // the room did not place is null and gives a pair of nulls instead of a lookup on a null
    // object.
    for (size_t i = 0; i < pools.PoolObjs_pocket.size(); ++i) {
        GameObject* slot = parts.food_slots[i];
        pools.PoolObjs_pocket[i] = {slot,
                                    slot ? slot->get_component_in_children<engine::Text>(true) : nullptr};
    }
    // The same pairing for the cash slots, with the same need: parts.cash_slots must be at least
    // as long as the pool's array.
    for (size_t i = 0; i < pools.PoolObjs_pocket_cash.size(); ++i) {
        GameObject* slot = parts.cash_slots[i];
        pools.PoolObjs_pocket_cash[i] = {
            slot, slot ? slot->get_component_in_children<engine::Text>(true) : nullptr};
    }
}
