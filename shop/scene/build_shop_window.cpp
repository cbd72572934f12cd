// The shop window: its header with the balances and the decoration score, the five main tabs, the
// sub-tab bars, the pet chooser and the scrolling list of rows.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "home/UI.h"
#include "shop/ObjPooling.h"
#include "shop/scene/ShopArt.h"
#include "shop/scene/ShopBuild.h"
#include "shop/shop.h"

namespace {

using engine::GameObject;
using scene_kit::Place;

constexpr engine::Color window_colour{1.0f, 0.98f, 0.94f, 1};
constexpr engine::Color pill_colour{0.99f, 0.93f, 0.86f, 1};
constexpr engine::Color list_colour{0.97f, 0.93f, 0.87f, 1};

// A Place is a position and a size; children of the window are measured from its centre with y
// upwards, so x runs from -540 to 540 and y from -960 to 960.
const Place window_place{{0, 0}, {1080, 1920}};
const Place title_place{{-400, 860}, {240, 90}};
const Place coin_place{{-60, 860}, {330, 84}};
const Place ruby_place{{300, 860}, {300, 84}};
const Place tickets_label_place{{-420, 775}, {170, 50}};
const Place tickets_place{{-300, 775}, {80, 50}};
// Right of the nickname the room shows under the coins.
const Place deco_label_place{{20, 770}, {240, 60}};
const Place deco_place{{200, 770}, {120, 60}};
const Place back_place{{430, 770}, {180, 84}};
// Five tabs 200 wide at a step of 212 leave gaps of 12. The outer two sit at x -424 and 424 and
// end at 524, still inside the window's half-width of 540.
constexpr float tab_y = 665, tab_step = 212;
const engine::Vec2 tab_size{200, 110};
constexpr float sub_tab_y = 545;
const engine::Vec2 sub_tab_size{230, 86};
// Centre -150 and height 1260 put the list's top edge at 480, 22 below the sub-tabs, whose lower
// edge is 545 - 43 = 502. A taller sub-tab or list has to keep that gap.
const Place list_place{{0, -150}, {1040, 1260}};
// The pet chooser opens at the tab that asks for it and hangs below it, clear of the tab and sub-tab rows.
const Place chooser_place{{0, 0}, {320, 130}};
// Distance from a main tab's centre down to the chooser's centre: 120 between the two rows, 43 for
// half a sub-tab, 65 for half the chooser and 4 of air, 232 in all.
const float chooser_drop = tab_y - sub_tab_y + sub_tab_size.y / 2 + chooser_place.size.y / 2 + 4;

struct Tab {
    const char* name;
    const char* label;
};
constexpr Tab main_tabs[] = {
    {"food", "먹이"}, {"clothes", "의상"}, {"house", "방 꾸미기"}, {"interior", "가구"}, {"cash", "루비"}};
constexpr Tab house_tabs[] = {{"wall", "벽지"}, {"floor", "바닥"}, {"carpet", "카펫"}};
constexpr Tab clothes_tabs[] = {{"clothes", "옷"}, {"neck", "목걸이"}, {"hat", "모자"}};
constexpr Tab interior_tabs[] = {
    {"bowl", "밥그릇"}, {"cousion", "방석"}, {"toy", "장난감"}, {"toilet", "화장실"}};
constexpr Tab food_tabs[] = {{"food", "사료"}, {"biscuit", "간식"}};

// Builds a rounded balance field and returns its number text, so that the caller can hand it to
// whatever keeps the balance current. For the coins, 330 wide, the icon covers x -145 to -85 and
// the text, 220 wide and centred at 30, covers -80 to 140; a much narrower place would leave the
// number no room.
engine::Text& pill(ShopBuild& b, const std::string& name, Place place, const char* icon_art) {
    GameObject& back = b.kit.panel(name + "_back", b.window, place, pill_colour).game_object();
    engine::Image& icon =
        b.kit.panel(name + "_icon", &back, {{-place.size.x / 2 + 50, 0}, {60, 60}}, {1, 1, 1, 1});
    icon.sprite = scene_kit::art("ui", icon_art, {60, 60});
    return b.kit.text(name + "_txt", &back, {{30, 0}, {place.size.x - 110, 70}}, "0", 42);
}

// A bar of tab buttons: each image shows sprite k, or sprite k + n while marked. A main tab's button is
// named after its tab with "_tab", a sub-tab's with "_sub_tab" ("interior_tab", "wall_sub_tab").
template <size_t N, size_t M>
GameObject& tab_bar(ShopBuild& b, const std::string& name, const Tab (&tabs)[N], float y,
                    std::array<engine::Image*, N>& images, std::array<engine::Sprite, M>& sprites,
                    void (shop::*handler)(engine::GameObject&), bool shown) {
    GameObject& bar = b.kit.object(name, b.window, {{0, y}, {1080, 100}}, shown);
    // The number of tabs alone tells the main bar from a sub-tab bar here and in the names and
    // pictures below. A sub-tab bar that grew to five entries would therefore get the main tabs'
    // size, names and art.
    const engine::Vec2 size = N == 5 ? tab_size : sub_tab_size;
    const float step = N == 5 ? tab_step : size.x + 16;
    for (size_t k = 0; k < N; ++k) {
        // Centres the bar on x 0 for any number of tabs: three sub-tabs at a step of 246 land at
        // -246, 0 and 246, two at -123 and 123.
        const float x = (static_cast<float>(k) - static_cast<float>(N - 1) / 2) * step;
        const std::string ending = N == 5 ? "_tab" : "_sub_tab";
        engine::Button& button = b.button(tabs[k].name + ending, &bar, {{x, 0}, size}, handler);
        b.kit.text(name + "_" + tabs[k].name + "_label", &button.game_object(), {{0, 0}, size}, tabs[k].label,
                   34);
        // The shop keeps these image pointers in the order of the tab table, so the table's order
        // fixes which index means which tab.
        images[k] = button.game_object().get_component<engine::Image>();
        const std::string art = N == 5 ? "tab" : "sub_tab";
        sprites[k] = shop_art::icon(art, size);
        // The marked pictures fill the second half, so M has to be at least 2 * N; the shop's
        // arrays are exactly that, for example 10 sprites for the 5 main tabs.
        sprites[k + N] = shop_art::icon(art + "_on", size);
        images[k]->sprite = sprites[k];
    }
    return bar;
}

}  // namespace

// Builds the window from the outside in and stores what the shop must reach later in its fields.
// b.store and b.pools are used without a check and have to be set by the caller; b.display may be
// null.
void build_shop_window(ShopBuild& b) {
    shop& s = *b.store;
    scene_kit::Kit& kit = b.kit;
    engine::Image& window = kit.panel("shop_win", b.top, window_place, window_colour, false);
    window.raycast_target = true;  // the room under the window takes no taps
    // This has to come before the pills and tab bars, because both take b.window as their parent.
    b.window = &window.game_object();
    s.shop_win = b.window;

    kit.text("shop_title", b.window, title_place, "상점", 56);
    engine::Text& coins = pill(b, "shop_coin", coin_place, "coin");
    engine::Text& rubies = pill(b, "shop_ruby", ruby_place, "ruby");
    kit.text("shop_ticket_label", b.window, tickets_label_place, "광고 스킵권", 30);
    engine::Text& tickets = kit.text("ad_skip_txt_shop", b.window, tickets_place, "0", 32);
    // Without a display the three texts are still built, but nothing is given a pointer to them
    // here and they stay at "0".
    if (b.display) {
        b.display->coin_txt_shop = &coins;
        b.display->logo_txt_shop = &rubies;
        b.display->ad_skip_txt_shop = &tickets;
    }
    kit.text("shop_deco_label", b.window, deco_label_place, "꾸미기 점수", 36);
    s.shop_deco_score = &kit.text("shop_deco_score", b.window, deco_place, "0", 42);
    b.button("back", b.window, back_place, &shop::clcik, "돌아가기");

    tab_bar(b, "shop_tabs", main_tabs, tab_y, s.tap, s.tap_sprite, &shop::clcik, true);
    // The tabs whose rows depend on the pet ask which pet first.
    for (engine::Image* tab : {s.tap[1], s.tap[3]}) {
        engine::Button* button = tab->game_object().get_component<engine::Button>();
        // tab_bar has already given these two buttons shop::clcik like the others. If it stayed,
        // one press would run clcik as well as open the chooser. The indexes 1 and 3 are clothes
        // and interior in main_tabs and must follow any reordering of that table.
        button->remove_all_listeners();
        button->add_listener([&s](GameObject& pressed) { s.choice_btn(pressed); });
    }
    // The four sub-tab bars share one height and would cover each other, so each is built hidden
    // and its object is kept for the shop to show.
    s.house_tap_gp = &tab_bar(b, "house_tap_gp", house_tabs, sub_tab_y, s.house_tap, s.house_tap_sprite,
                              &shop::house_clcik, false);
    s.clothes_tap_gp = &tab_bar(b, "clothes_tap_gp", clothes_tabs, sub_tab_y, s.clothes_tap,
                                s.clothes_tap_sprite, &shop::clothes_clcik, false);
    s.interior_tap_gp = &tab_bar(b, "interior_tap_gp", interior_tabs, sub_tab_y, s.interior_tap,
                                 s.interior_tap_sprite, &shop::interior_clcik, false);
    s.food_tap_gp = &tab_bar(b, "food_tap_gp", food_tabs, sub_tab_y, s.food_tap, s.food_tap_sprite,
                             &shop::food_clcik, false);

    // One panel is background, mask and scroll area at once, and as a raycast target it also takes
    // touches where no row lies.
    engine::Image& list = kit.panel("shop_item_group", b.window, list_place, list_colour);
    list.raycast_target = true;
    GameObject& viewport = list.game_object();
    viewport.add_component<engine::Mask>();
    // The height starts at 0 because the layout's fit_content sets it from the rows; only the
    // width is fixed here, to that of the list.
    GameObject& content = kit.object("itep_group", &viewport, {{0, 0}, {list_place.size.x, 0}});
    content.set_pivot({0.5f, 1});  // the rows grow the list downwards from its top
    auto& layout = content.add_component<engine::LayoutGroup>(engine::LayoutGroup::Kind::vertical);
    layout.spacing = 12;
    layout.padding_left = layout.padding_top = layout.padding_bottom = 20;
    layout.fit_content = true;
    auto& scroll = viewport.add_component<engine::ScrollRect>();
    scroll.content = &content;
    s.shop_item_group = &viewport;
    s.item_scroll = &scroll;
    // The pools get the same object that the scroll rect moves, so the rows placed in it scroll
    // with it.
    b.pools->itep_group = &content;

    GameObject& chooser =
        kit.panel("shop_choice_win", b.window, chooser_place, scene_kit::palette::ink, false).game_object();
    // A pivot above 1 lies outside the panel: 0.5 + 232 / 130 is about 2.28, which is 232 above
    // the panel's centre. Setting the chooser's position to a tab's centre thus hangs the panel
    // 232 lower, with no further offset to add.
    chooser.set_pivot({0.5f, 0.5f + chooser_drop / chooser_place.size.y});
    s.choice_win = &chooser;
    for (auto [name, pet, x] :
         {std::tuple{"shop_choice_dog", "dog", -80.0f}, std::tuple{"shop_choice_cat", "cat", 80.0f}}) {
        // The handler keeps its own copy of the pet's name, since this variable ends with each
        // turn of the loop, while the shop is held by reference and has to outlive the button.
        std::string which = pet;
        // Offsets inside the chooser count from its pivot, so the buttons need the same drop to
        // land in the panel's middle. At x -80 and 80 with a width of 140 they leave 20 between
        // them and 10 at each side.
        kit.button(
            name, &chooser, {{x, -chooser_drop}, {140, 100}},
            [&s, which](GameObject&) { s.choice_btn_pet(which); }, which == "dog" ? "강아지" : "고양이",
            scene_kit::palette::butter);
    }
}
