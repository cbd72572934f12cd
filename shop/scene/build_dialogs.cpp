// The shop's dialogs: the purchase question, the quantity dialog, the package question and the renaming
// window; and the bar of the item preview, which leaves the room in view.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shop/scene/ShopBuild.h"
#include "shop/shop.h"

namespace {

using engine::GameObject;
using scene_kit::Place;

constexpr engine::Color dialog_colour{1.0f, 0.98f, 0.94f, 1};
constexpr engine::Color shade_colour{0.2f, 0.18f, 0.22f, 0.4f};
constexpr engine::Color field_colour{1, 1, 1, 1};
// Places here are measured from the centre of the shade, which is the parent of the contents; the
// panel is only their backdrop. The panel spans y from -220 to 340 (60 minus and plus 280), so the
// buttons at -140, 110 high, end at -195 and stay inside it.
const Place dialog_place{{0, 60}, {860, 560}};
const Place question_place{{0, 110}, {780, 240}};
const Place ok_place{{-190, -140}, {300, 110}};
const Place cancel_place{{190, -140}, {300, 110}};
const Place preview_bar{{0, -700}, {700, 130}};

// A dialog over a shade that keeps taps from the window behind it.
GameObject& dialog(ShopBuild& b, const std::string& name) {
    engine::Image& shade = b.kit.panel(name, b.top, {{0, 0}, {1080, 1920}}, shade_colour, false);
    shade.raycast_target = true;
    // Made before the caller adds text and buttons to the shade, so it draws behind them. As a
    // raycast target it also takes the taps that land between the buttons.
    b.kit.panel(name + "_panel", &shade.game_object(), dialog_place, dialog_colour).raycast_target = true;
    return shade.game_object();
}

}  // namespace

// Needs b.top and b.store already set. Each dialog is kept in a field of the shop as its shade,
// which stands for the entire dialog because everything else hangs under it.
void build_dialogs(ShopBuild& b) {
    shop& s = *b.store;
    scene_kit::Kit& kit = b.kit;
    // Turns a shop method without arguments into a button listener that drops the pressed object.
    // The handler is copied because this call has returned long before a press; the shop is held
    // by reference and must outlive the buttons.
    auto call = [&s](void (shop::*handler)()) { return [&s, handler](GameObject&) { (s.*handler)(); }; };

    GameObject& question = dialog(b, "shop_alram");
    s.shop_alram = &question;
    s.alram_txt = &kit.text("alram_txt", &question, question_place, "", 44);
    kit.button("buy_ok", &question, ok_place, call(&shop::buy_btn_), "확인");
    kit.button("buy_cancel", &question, cancel_place, call(&shop::close_btn), "취소");

    GameObject& quantity = dialog(b, "food_shop_alram");
    s.food_shop_alram = &quantity;
    s.food_alram_txt = &kit.text("food_alram_txt", &quantity, {{0, 170}, {780, 180}}, "", 42);
    s.food_amount_txt = &kit.text("food_amount_txt", &quantity, {{0, -20}, {200, 90}}, "1", 56);
    // Both buttons share one handler, so the pressed object is passed on to tell them apart;
    // call() would drop it.
    for (auto [name, x, label] : {std::tuple{"minus", -220.0f, "-"}, std::tuple{"plus", 220.0f, "+"}}) {
        kit.button(
            name, &quantity, {{x, -20}, {130, 100}}, [&s](GameObject& pressed) { s.plus_miuns(pressed); },
            label);
    }
    kit.button("food_ok", &quantity, ok_place, call(&shop::food_buy_btn_), "확인");
    kit.button("food_cancel", &quantity, cancel_place, call(&shop::close_btn), "취소");

    GameObject& package = dialog(b, "shop_cash_alram");
    s.shop_cash_alram = &package;
    s.cash_alram_txt = &kit.text("cash_alram_txt", &package, question_place, "", 44);
    kit.button("pack_ok", &package, ok_place, call(&shop::ok), "확인");
    // Unlike the other cancel buttons, this one goes through cash_item, with its own name as the
    // request, so renaming the object changes what is asked for.
    b.cash_button("clse_cash_win", &package, cancel_place, "취소");

    GameObject& naming = dialog(b, "name_win");
    s.name_win = &naming;
    b.cash_button("name_out", &naming, {{0, -800}, {1080, 200}}, "");
    kit.text("name_prompt", &naming, {{0, 220}, {780, 70}}, "50 루비로 새 이름을 지어요", 40);
    s.input = &kit.field("name_input", &naming, {{0, 100}, {600, 100}}, field_colour, 44);
    // The room's name labels are "dog_name" and "cat_name".
    b.cash_button("rename_dog", &naming, {{-190, -40}, {300, 100}}, "강아지", "dog_name");
    b.cash_button("rename_cat", &naming, {{190, -40}, {300, 100}}, "고양이", "cat_name");
    b.cash_button("name_exit", &naming, {{0, -155}, {300, 100}}, "닫기");

    GameObject& preview = kit.panel("see_win", b.top, preview_bar, dialog_colour, false).game_object();
    s.see_win = &preview;
    kit.button("see_exit", &preview, {{0, 0}, {660, 110}}, call(&shop::see_exit), "상점으로 돌아가기");
}
