// What the shop adds to the room itself: the double-experience icon with its countdown, the decoration
// score, and the share and cross-promotion buttons.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/Sns_share.h"
#include "shop/cash_win.h"
#include "shop/scene/ShopArt.h"
#include "shop/scene/ShopBuild.h"
#include "shop/shop.h"

namespace {

using engine::GameObject;
using scene_kit::Place;

constexpr engine::Color pill_colour{1.0f, 0.98f, 0.94f, 1};
const Place exp_place{{-470, 560}, {100, 100}};
const Place exp_time_place{{-470, 490}, {140, 40}};
const Place deco_label_place{{330, 465}, {240, 44}};
const Place deco_place{{330, 420}, {160, 52}};
const Place share_place{{-460, 415}, {140, 70}};
const Place promo_place{{-470, 320}, {120, 90}};

}  // namespace

void build_room_extras(ShopBuild& b) {
    shop& s = *b.store;
    scene_kit::Kit& kit = b.kit;
    GameObject* hud = b.room_object("hud");
    // Without a "hud" object in the room, the extras hang straight on the canvas at the same
    // coordinates.
    GameObject* parent = hud ? hud : &b.parts.canvas;

    engine::Image& icon = kit.panel("exp_icon", parent, exp_place, {1, 1, 1, 1}, false);
    icon.sprite = shop_art::icon("expx2", exp_place.size);
    // A radial fill lets the icon be drawn as a partial sweep, like a clock face. exp_icon is the
    // object and exp_fill the image on it, so both fields refer to the same icon.
    icon.filled = true;
    icon.fill_method = engine::FillMethod::radial_360;
    s.exp_icon = &icon.game_object();
    s.exp_fill = &icon;
    // The time's place is given in the parent's coordinates, but the text is a child of the icon,
    // so the icon's place is subtracted: (-470, 490) minus (-470, 560) gives (0, -70), just below
    // the icon.
    s.time_txt = &kit.text("time_txt", &icon.game_object(),
                           {exp_time_place.at - exp_place.at, exp_time_place.size}, "", 30);

    kit.text("deco_label", parent, deco_label_place, "꾸미기 점수", 30);
    s.deco_score = &kit.text("deco_score", parent, deco_place, "0", 34);

    // Made without a handler because its listener needs the Sns_share component, which can only be
    // added once the button's object exists. Component and button share that object, so the
    // captured reference lasts as long as the button.
    engine::Button& share = kit.button("sns_btn", parent, share_place, {}, "공유", pill_colour);
    Sns_share& sharing = share.game_object().add_component<Sns_share>();
    share.add_listener([&sharing](GameObject&) { sharing.sns_btn(); });

    // The component sits on the holder, not on the button it gets as game_obj, so hiding the
    // button would leave the component's own object shown.
    GameObject& promo_holder = kit.object("cash_win", parent);
    cash_win& promo = promo_holder.add_component<cash_win>();
    engine::Button& install = kit.button("game_down", &promo_holder, promo_place, {}, "설치", pill_colour);
    // The promotion's corner is narrow: a smaller face keeps every language's word on one line.
    install.game_object().get_component<engine::Text>()->font_size = 28;
    install.add_listener([&promo](GameObject&) { promo.game_down(); });
    promo.game_obj = &install.game_object();
    promo.sp[1] = shop_art::icon("ruby");
}
