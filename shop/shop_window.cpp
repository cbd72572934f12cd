// The shop window: opening and closing, the main tabs and sub-tabs with their images, the rows each tab
// lists, and the pet chooser.
#include "core/logo.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "home/RoomCalls.h"
#include "shop/ItemCategory.h"
#include "shop/ObjPooling.h"
#include "shop/ShopTabs.h"
#include "shop/shop.h"

namespace {

// The sprites come in two runs of N: first the plain pictures, then the marked ones in the same
// order, so M must be at least 2N. With four tabs and the second one marked, images[1] gets
// sprites[5] and the others get sprites[0], [2] and [3]. A name that isn't in the list leaves all
// tabs plain.
template <size_t N, size_t M>
void mark_tab(const std::array<engine::Image*, N>& images, const std::array<engine::Sprite, M>& sprites,
              const std::array<const char*, N>& names, const std::string& marked) {
    for (size_t k = 0; k < N; ++k) {
        if (!images[k]) continue;
        images[k]->sprite = sprites[k];
        if (marked == names[k]) images[k]->sprite = sprites[k + N];
    }
}

using Tabs = ShopTabs;

}  // namespace

// The common start of every tab click. The list is scrolled back to (0, 0) so that the new rows
// aren't shown at the old list's position.
void shop::click_head(engine::GameObject& btn) {
    room::play(btn_sound);
    pop(&btn);
    if (item_scroll) item_scroll->set_normalized_position({0, 0});
}

void shop::clcik(engine::GameObject& obj) {
    click_head(obj);
    const std::string name = Tabs::tab_of(obj.name());
    if (name == "shop") {
        open_shop();
    } else if (name == "back") {
        close_shop();
    } else if (name == "house" || name == "clothes" || name == "food" || name == "interior") {
        // open must come before tap_img_setting, which reads tap_tamp for the newly opened tab. It
        // returns the sub-tab to start with, and show_tab then marks and fills that one.
        const std::string first = tabs_.open(name);
        tap_img_setting(tap_tamp);
        show_tab(first);
    } else if (name == "cash") {
        room::set_shown(interior_tap_gp, false);
        room::set_shown(house_tap_gp, false);
        tap_tamp = "cash";
        tap_img_setting(tap_tamp);
    } else if (name == "cash_item") {
        // Only brings the cash window up; tab marks, tap_tamp and the item list stay as they are.
        room::set_shown(cash_item_win, true);
    }
}

void shop::open_shop() {
    // During a preview the shop is only stepping aside, and opening it afresh would lose the tab
    // being tried; see_exit is the way back.
    if (room::shown(see_win)) return;
    // Cleared at each opening, so that close_shop reacts to changes made during this visit.
    shop_change = false;
    room::set_shown(shop_win, true);
    if (ObjPooling::current) ObjPooling::current->itemp_reset();
    room::set_shown(interior_tap_gp, false);
    room::set_shown(house_tap_gp, false);
    tap_tamp = "cash";
    tap_img_setting(tap_tamp);
    room::close_petting_windows();
}

void shop::close_shop() {
    room::set_shown(shop_win, false);
    setting_item();
    // set_deco_score keeps the score it started from in temp_deco_one. Closing uploads when the
    // current score differs from that or when shop_change is set; otherwise nothing is sent.
    if (temp_deco_one != deco_num || shop_change) set_deco_score();
}

void shop::house_clcik(engine::GameObject& obj) {
    click_head(obj);
    // A sub-tab's name switches to it. Any other button that arrives here has the current
    // sub-tab's rows put in order by item_array. The clothes and interior handlers work the same
    // way with their own lists.
    if (const std::string tab = Tabs::tab_of(obj.name()); Tabs::one_of(Tabs::house_tabs, tab)) {
        show_tab(tabs_.choose(tab));
    } else if (ObjPooling::current) {
        ObjPooling::current->item_array(house_tamp);
    }
}

void shop::clothes_clcik(engine::GameObject& obj) {
    click_head(obj);
    if (const std::string tab = Tabs::tab_of(obj.name()); Tabs::one_of(Tabs::clothes_tabs, tab)) {
        show_tab(tabs_.choose(tab));
    } else if (ObjPooling::current) {
        ObjPooling::current->item_array(clothes_tamp);
    }
}

void shop::interior_clcik(engine::GameObject& obj) {
    click_head(obj);
    if (const std::string tab = Tabs::tab_of(obj.name()); Tabs::one_of(Tabs::interior_tabs, tab)) {
        show_tab(tabs_.choose(tab));
    } else if (ObjPooling::current) {
        ObjPooling::current->item_array(inter_tamp);
    }
}

// Food rows aren't ordered by price, so a button that names no food sub-tab does nothing after the
// common start.
void shop::food_clcik(engine::GameObject& obj) {
    click_head(obj);
    if (const std::string tab = Tabs::tab_of(obj.name()); Tabs::one_of(Tabs::food_tabs, tab))
        show_tab(tabs_.choose(tab));
}

// Marks a sub-tab and lists its rows: every row hidden, one filled per catalog entry, then ordered by
// price but for food and treats.
void shop::show_tab(const std::string& sub_tab) {
    if (Tabs::one_of(Tabs::house_tabs, sub_tab)) house_tap_img_setting(sub_tab);
    if (Tabs::one_of(Tabs::clothes_tabs, sub_tab)) clothes_tap_img_setting(sub_tab);
    if (Tabs::one_of(Tabs::interior_tabs, sub_tab)) inter_tap_img_setting(sub_tab);
    if (Tabs::one_of(Tabs::food_tabs, sub_tab)) food_tap_img_setting(sub_tab);
    // The pooled rows are shared by all sub-tabs. Without the reset, rows of a longer list would
    // remain below those of a shorter one.
    if (ObjPooling::current) ObjPooling::current->itemp_reset();
    fill_rows(sub_tab);
    // The ordering works on rows already shown, so it has to follow fill_rows.
    if (!Tabs::one_of(Tabs::food_tabs, sub_tab) && ObjPooling::current)
        ObjPooling::current->item_array(sub_tab);
}

void shop::fill_rows(const std::string& sub_tab) {
    ObjPooling* pools = ObjPooling::current;
    if (!pools) return;
    const std::string pet = logo::pet;
    const int rows = Tabs::rows_of(sub_tab, pet);
    for (int row = 0; row < rows; ++row) {
        // The category is looked up for every row, since one sub-tab can mix kinds, as the toy
        // rows do in see_btn. item_of_row then turns the row number into the index within that
        // kind.
        const ItemCategory& category = *ItemCategory::of_row(sub_tab, pet, row);
        const int index = category.item_of_row(row);
        std::vector<engine::Sprite>* sprites = sprites_of(category.kind);
        engine::Sprite picture;
        // An item without a picture still gets its row, with an empty sprite, so it remains
        // listed.
        if (sprites && static_cast<size_t>(index) < sprites->size())
            picture = (*sprites)[static_cast<size_t>(index)];
        engine::GameObject* o = pools->GetPooledObject_item(picture, category.row(index, logo::level));
        // When the pool has no object to give, the filling ends here and the remaining rows are
        // left out.
        if (!o) return;
        o->set_position({0, 0, 100});
        o->set_active(true);
    }
}

std::string shop::current_sub_tab() const { return tabs_.sub_tab(); }

void shop::tap_img_setting(const std::string& tap_name) {
    // All four sub-tab bars are hidden first, so at most the one belonging to tap_name is visible
    // afterwards. The item list is the default view, and the cash names swap it for the cash
    // window below.
    for (engine::GameObject* bar : {clothes_tap_gp, food_tap_gp, interior_tap_gp, house_tap_gp}) {
        room::set_shown(bar, false);
    }
    room::set_shown(shop_item_group, true);
    room::set_shown(cash_item_win, false);
    // "cash_pack" has no tab of its own, so the cash tab is marked for it.
    mark_tab(tap, tap_sprite, Tabs::main_tabs, tap_name == "cash_pack" ? "cash" : tap_name);
    if (tap_name == "food") room::set_shown(food_tap_gp, true);
    if (tap_name == "clothes") room::set_shown(clothes_tap_gp, true);
    if (tap_name == "house") room::set_shown(house_tap_gp, true);
    if (tap_name == "interior") room::set_shown(interior_tap_gp, true);
    if (tap_name == "cash" || tap_name == "cash_pack") {
        room::set_shown(shop_item_group, false);
        room::set_shown(cash_item_win, true);
        // The video counters are refreshed whenever the cash window is shown this way, so its
        // texts and badges are current.
        set_video();
    }
}

// mark_tab pairs images, sprites and names by position, so the three lists must keep one order;
// this holds for the other three bars too.
void shop::house_tap_img_setting(const std::string& tap_name) {
    mark_tab(house_tap, house_tap_sprite, Tabs::house_tabs, tap_name);
}

void shop::clothes_tap_img_setting(const std::string& tap_name) {
    mark_tab(clothes_tap, clothes_tap_sprite, Tabs::clothes_tabs, tap_name);
}

void shop::inter_tap_img_setting(const std::string& tap_name) {
    mark_tab(interior_tap, interior_tap_sprite, Tabs::interior_tabs, tap_name);
}

void shop::food_tap_img_setting(const std::string& tap_name) {
    mark_tab(food_tap, food_tap_sprite, Tabs::food_tabs, tap_name);
}

// With both pets adopted the button opens the chooser, with one it goes straight to that pet, and
// with none nothing happens.
void shop::choice_btn(engine::GameObject& btn) {
    const bool dog = logo::dog_first == 1, cat = logo::cat_first == 1;
    if (dog && cat) {
        room::play(btn_sound);
        // Pressing the same button again closes the chooser; pressing another one moves it there.
        if (room::shown(choice_win) && temp_btn == &btn) {
            choice_win->set_active(false);
            return;
        }
        pop(choice_win);
        // The button is remembered so that choice_btn_pet can carry out its click once the pet is
        // known.
        temp_btn = &btn;
        if (!choice_win) return;
        choice_win->set_active(true);
        choice_win->set_position(btn.position());
    } else if (dog || cat) {
        temp_btn = &btn;
        choice_btn_pet(cat ? "cat" : "dog");
    }
}

void shop::choice_btn_pet(const std::string& pet) {
    // The pet must be set before the click is carried out, because fill_rows picks the rows by
    // logo::pet.
    logo::pet = pet;
    if (temp_btn) clcik(*temp_btn);
    room::set_shown(choice_win, false);
}
