/*
 * Turns a tap on a catalog row into a question or a selection, and the question's OK into a
 * payment. ask() keeps the category, index and row that the pay methods work on, so it must come
 * before them; without it they answer not_for_sale. Each pay method returns the reason when a
 * check fails, and otherwise takes the price and hands over the item. An item's state goes from
 * "not_buy" to "buy" by paying and between "buy" and "select" by select(), which works on the
 * category it is given, not the one asked about.
 */
#include "shop/Purchase.h"

#include <string>

#include "core/logo.h"
#include "shop/rules/bag_slots.h"

namespace {

using Group = ItemCategory::Group;

size_t at(int index) { return static_cast<size_t>(index); }

}  // namespace

Purchase::Tap Purchase::tap(const ItemCategory& category, int index, int player_level) {
    const bool locked = category.row(index, player_level).locked(player_level);
    // Food is decided before any state is read. For the rest the lock only stops a purchase: an
    // item already owned can be selected even if its level is above the player's.
    if (category.group == Group::food) return locked ? Tap::nothing : Tap::ask_food;
    const std::string& state = category.states[at(index)];
    if (state == "not_buy") return locked ? Tap::nothing : Tap::ask;
    if (state == "buy") return Tap::select;
    return Tap::nothing;
}

// Keeps a pointer, not a copy, so the category must outlive the question.
void Purchase::ask(const ItemCategory& category, int index, int row) {
    category_ = &category;
    index_ = index;
    row_ = row;
}

bool Purchase::asked(Group group) const {
    return category_ && index_ >= 0 && index_ < category_->count() && category_->group == group;
}

PurchaseOutcome Purchase::pay() {
    if (!category_ || index_ < 0 || index_ >= category_->count() || category_->group == Group::food)
        return PurchaseOutcome::not_for_sale;
    const ItemCategory& category = *category_;
    if (category.states[at(index_)] != "not_buy") return PurchaseOutcome::owned_already;
    const int price = category.prices[at(index_)];
    const bool coins = category.currency(index_) == ItemCategory::Currency::coin;
    ProfileInt& balance = coins ? logo::coin : logo::ruby;
    // A balance equal to the price is enough and leaves 0.
    if (balance < price) return coins ? PurchaseOutcome::coins_short : PurchaseOutcome::rubies_short;
    logo::transaction([&] {
        balance = balance - price;
        category.states[at(index_)] = "buy";
        category.store();
    });
    return PurchaseOutcome::paid;
}

// Furniture only, and in rubies whatever currency the item normally has. The level is not tested
// here.
PurchaseOutcome Purchase::pay_lock() {
    if (!asked(Group::furniture)) return PurchaseOutcome::not_for_sale;
    const ItemCategory& category = *category_;
    if (category.states[at(index_)] != "not_buy") return PurchaseOutcome::owned_already;
    const int price = category.lock_price(index_);
    if (logo::ruby < price) return PurchaseOutcome::rubies_short;
    logo::transaction([&] {
        logo::ruby -= price;
        category.states[at(index_)] = "buy";
        category.store();
    });
    return PurchaseOutcome::paid;
}

PurchaseOutcome Purchase::pay_food(int amount) {
    if (!asked(Group::food)) return PurchaseOutcome::not_for_sale;
    // Multiplied as long long because int could overflow: 50000 * 50000 is 2,500,000,000, above
    // the int limit of 2,147,483,647.
    const long long cost = static_cast<long long>(category_->prices[at(index_)]) * amount;
    if (logo::coin < cost) return PurchaseOutcome::coins_short;
    // A kind "food" with index 3 gives "food_3"; the bag code later finds the kind by searching
    // this id.
    const std::string id = std::string(category_->kind) + "_" + std::to_string(index_);
    // The bag is tried before the coins are taken, so a full bag costs nothing.
    if (!shop_rules::put_in_bag(logo::pocket, logo::pocket_num, id, amount)) return PurchaseOutcome::bag_full;
    logo::transaction([&] {
        logo::coin = static_cast<int>(logo::coin - cost);
        logo::pocket_set();
    });
    return PurchaseOutcome::paid;
}

bool Purchase::ruby_wear() const {
    return category_ && category_->group == Group::wardrobe &&
           category_->currency(index_) != ItemCategory::Currency::coin && category_->dress_kind != "hat";
}

// Clears every "select" before setting the new one, so exactly one is left. From buy, select, buy
// with index 2 the states become buy, buy, select and the result is {1}. An item selected again is
// itself in the result.
std::vector<int> Purchase::select(const ItemCategory& category, int index) {
    std::vector<int> put_back;
    for (int j = 0; j < category.count(); ++j) {
        if (category.states[at(j)] != "select") continue;
        category.states[at(j)] = "buy";
        put_back.push_back(j);
    }
    category.states[at(index)] = "select";
    if (category.worn) {
        *category.worn = index;
        category.store();
    } else {
        logo::transaction([&] {
            if (category.selection) *category.selection = index;
            category.store();
        });
    }
    return put_back;
}
