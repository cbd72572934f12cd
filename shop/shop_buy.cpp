// Buying and selecting catalog items: the question, the payment at its OK, the selection of an owned
// item, the food bag's purchases by the amount and the ruby purchase of level-locked furniture.
#include <algorithm>

#include "core/logo.h"
#include "core/resco_sc.h"
#include "engine/ui/Text.h"
#include "home/RoomCalls.h"
#include "shop/ItemCategory.h"
#include "shop/ObjPooling.h"
#include "shop/Purchase.h"
#include "shop/rules/wording.h"
#include "shop/shop.h"

namespace {

using Group = ItemCategory::Group;

constexpr int coins_short = 5;
constexpr int rubies_short = 9;
constexpr int bag_full = 8;

size_t at(int index) { return static_cast<size_t>(index); }

// Guards the state and name lookups below: a row may belong to no category, and its number may map
// to an item outside the catalog.
bool valid(const ItemCategory* category, int index) {
    return category && index >= 0 && index < category->count();
}

}  // namespace

// Handles a tap on a row. The row number becomes a category and an item index, Purchase::tap picks
// the step from the item and the player's level, and after_tap refreshes what the row affects.
// Nothing is paid here; payment waits for the question's OK.
void shop::buy_btn(int num, engine::GameObject* obj) {
    num_temp = num;
    obj_temp = obj;
    if (!room::shown(shop_alram)) pop(obj);
    const std::string sub_tab = current_sub_tab();
    // The row number is needed besides the sub-tab and the pet, because the rows of one sub-tab
    // can belong to different categories. Row and item numbers can differ too, hence the
    // conversion on the next line.
    const ItemCategory* category = ItemCategory::of_row(sub_tab, logo::pet, num);
    const int index = category ? category->item_of_row(num) : num;
    if (sub_tab == "toy") temp_num = index;
    if (valid(category, index)) {
        switch (Purchase::tap(*category, index, logo::level)) {
            case Purchase::Tap::ask_food:
                ask(*category, index, num, food_shop_alram, food_alram_txt);
                break;
            case Purchase::Tap::ask:
                // The normal and the early purchase share one dialog, and this flag tells its OK
                // which payment to run. Left true from an earlier locked row, it would send this
                // item to pay_pending_lock.
                cash_alram = false;
                ask(*category, index, num, shop_alram, alram_txt);
                break;
            case Purchase::Tap::select:
                select(*category, index);
                break;
            case Purchase::Tap::nothing:
                room::play(btn_sound);
                break;
        }
    }
    after_tap(category, num);
}

// Asks about buying level-locked furniture at once; buy_btn_ then pays through pay_pending_lock
// because cash_alram is set.
void shop::lock_buy_btn(int num, engine::GameObject* obj) {
    num_temp = num;
    obj_temp = obj;
    if (!room::shown(shop_alram)) pop(obj);
    if (tap_tamp != "interior") return;
    const ItemCategory* category = ItemCategory::of_row(inter_tamp, logo::pet, num);
    const int index = category ? category->item_of_row(num) : num;
    if (inter_tamp == "toy") temp_num = index;
    // The order of the checks matters: states is read only after the index and the group have
    // passed, as a category can have an empty state list.
    if (valid(category, index) && category->group == Group::furniture &&
        category->states[at(index)] == "not_buy") {
        cash_alram = true;
        ask(*category, index, num, shop_alram, alram_txt);
    }
    set_deco_furniture();
}

void shop::ask(const ItemCategory& category, int index, int row, engine::GameObject* dialog,
               engine::Text* question) {
    // From here on purchase_ holds the item in question, and the payments read it from there. A
    // row tapped while a question shows replaces it, together with the text below.
    purchase_.ask(category, index, row);
    room::play(open_sound);
    room::set_shown(dialog, true);
    const bool wall_or_floor = category.kind == "wall" || category.kind == "floor";
    if (question)
        question->text =
            shop_rules::purchase_question(category.names[at(index)], logo::language, wall_or_floor);
    // The quantity dialog also serves the cash offers. An empty temp_cash_item is what makes
    // food_buy_btn_ pay for food, and the amount goes back to 1 so that the last purchase's number
    // does not carry over.
    if (dialog == food_shop_alram) {
        temp_cash_item = "";
        amount = 1;
        if (food_amount_txt) food_amount_txt->text = "1";
    }
    pop(dialog);
}

void shop::buy_btn_() {
    if (cash_alram) {
        pay_pending_lock();
    } else {
        pay_pending();
    }
}

void shop::food_buy_btn_() {
    // With this flag set, cash_item buys instead of asking. It has to be cleared again right after
    // the call, or the next tap on an offer would pay without a question.
    confirming_ = true;
    if (temp_cash_item.empty()) {
        pay_pending_food();
    } else {
        cash_item(temp_cash_item);
    }
    confirming_ = false;
}

void shop::ok() {
    confirming_ = true;
    cash_item(temp_cash_item);
    confirming_ = false;
}

void shop::close_btn() {
    room::play(btn_sound);
    room::set_shown(shop_alram, false);
    room::set_shown(food_shop_alram, false);
}

void shop::plus_miuns(engine::GameObject& btn) {
    if (btn.name() == "plus") amount += 1;
    // The amount never falls below 1, so minus at 1 leaves it at 1.
    if (btn.name() == "minus") amount = std::max(1, amount - 1);
    if (food_amount_txt) food_amount_txt->text = std::to_string(amount);
    room::play(btn_sound);
}

// The message of an outcome that paid nothing for want of coins, rubies or a bag slot; false for the
// others.
bool shop::tell_shortage(PurchaseOutcome outcome) {
    switch (outcome) {
        case PurchaseOutcome::coins_short:
            room::show_message(coins_short);
            return true;
        case PurchaseOutcome::rubies_short:
            room::show_message(rubies_short);
            return true;
        case PurchaseOutcome::bag_full:
            room::show_message(bag_full);
            return true;
        default:
            return false;
    }
}

void shop::pay_pending() {
    // Pays only while the question is on screen, so a second press of OK after the dialog has
    // closed buys nothing.
    if (!room::shown(shop_alram)) return;
    const PurchaseOutcome outcome = purchase_.pay();
    // A shortage leaves the question open under its message, so the player can press OK again once
    // the balance suffices or close it.
    if (outcome == PurchaseOutcome::not_for_sale || tell_shortage(outcome)) return;
    if (outcome == PurchaseOutcome::paid) room::play(purchase_.ruby_wear() ? runu_use_sound : buy_sound);
    room::set_shown(shop_alram, false);
    // The category and row come from purchase_, not from num_temp, so the refresh concerns the
    // item that was paid for.
    if (outcome == PurchaseOutcome::paid) after_tap(purchase_.category(), purchase_.row());
}

void shop::pay_pending_lock() {
    if (!room::shown(shop_alram)) return;
    const PurchaseOutcome outcome = purchase_.pay_lock();
    if (outcome == PurchaseOutcome::not_for_sale || tell_shortage(outcome)) return;
    if (outcome == PurchaseOutcome::paid) {
        room::play(runu_use_sound);
        // The item's row gets its new label before the dialog closes; relabel itself checks
        // whether that row is on screen.
        relabel(*purchase_.category(), purchase_.index());
    }
    room::set_shown(shop_alram, false);
    set_deco_furniture();
}

void shop::pay_pending_food() {
    if (!room::shown(food_shop_alram)) return;
    const PurchaseOutcome outcome = purchase_.pay_food(amount);
    if (outcome == PurchaseOutcome::not_for_sale) return;
    // Too few coins keeps the dialog open, so the player can lower the amount and try again. A
    // full bag closes it first and then shows its message, since a smaller amount is no remedy
    // offered there.
    if (outcome != PurchaseOutcome::coins_short) room::set_shown(food_shop_alram, false);
    if (tell_shortage(outcome)) return;
    room::play(buy_sound);
    setting_item();
}

void shop::select(const ItemCategory& category, int index) {
    shop_change = true;
    room::play(btn_sound);
    // Purchase::select changes the states and returns the items it put back to owned, whose rows
    // are relabelled here. The tapped row gets its own label afterwards from after_tap, which
    // buy_btn calls last.
    for (int put_back : Purchase::select(category, index)) relabel(category, put_back);
    if (category.worn) dress(category, index);
}

void shop::dress(const ItemCategory& category, int index) const {
    const std::string kind(category.dress_kind);
    if (category.cat) {
        resco_sc::cat_setting(kind, index);
    } else {
        resco_sc::dog_setting(kind, index);
    }
}

bool shop::shows(const ItemCategory& category) const {
    // Asks which category the open sub-tab would give for this category's first row and compares
    // addresses, so it relies on each category being one lasting object.
    return room::shown(shop_item_group) &&
           ItemCategory::of_row(current_sub_tab(), logo::pet, category.row_of_item(0)) == &category;
}

void shop::relabel(const ItemCategory& category, int index) {
    // Row numbers repeat from tab to tab. Without this check, a change in a category that is not
    // on screen would write its label onto another category's row.
    if (!ObjPooling::current || !shows(category)) return;
    ObjPooling::current->item_btn_txt(category.row_of_item(index), category.states[at(index)]);
}

// What every tap on a row ends with: the row's new label, and the room, the bags and the decoration
// score of the row's main tab brought up to date.
void shop::after_tap(const ItemCategory* category, int row) {
    // Without a category the index is only a placeholder, as valid rejects the null pointer before
    // it is used.
    const int index = category ? category->item_of_row(row) : 0;
    if (valid(category, index) && !category->states.empty()) relabel(*category, index);
    // A row without a category still refreshes something: the group of the open tab decides
    // instead.
    const Group group = category ? category->group : tabs_.group();
    switch (group) {
        case Group::wardrobe:
            set_deco_clothes();
            break;
        case Group::house:
            setting_item();
            set_deco_interiol();
            break;
        case Group::bowl:
        case Group::furniture:
            setting_item();
            set_deco_furniture();
            break;
        case Group::food:
            if (tap_tamp == "food") setting_item();
            break;
    }
}
