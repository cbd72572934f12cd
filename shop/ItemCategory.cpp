/*
 * Describes the shop's 19 item kinds in one static table and answers questions about them:
 * ownership, currency, score points, lock levels and the content of a shop row. The entries do not
 * copy the item data; they are views into the profile lists of logo and the catalog lists of
 * File_Load, so changes made in place there show up here. named and of_row find an entry, and its
 * methods then work by item index. The group decides which views are filled and how points, price
 * and level are worked out, so a new group needs a case in each switch.
 */
#include "shop/ItemCategory.h"

#include <algorithm>
#include <array>

#include "core/File_Load.h"
#include "core/WornItems.h"
#include "core/logo.h"

namespace {

using Group = ItemCategory::Group;
using F = File_Load;

// House items set no lock step and no cat flag. Their stars go into grades, which points() returns
// unchanged.
ItemCategory house(std::string_view kind, std::span<std::string> states, void (*store)(),
                   std::span<const std::string> names, std::span<const int32_t> prices,
                   std::span<const int32_t> stars, std::span<const bool> new_flags, ProfileInt& selection) {
    return {.kind = kind,
            .group = Group::house,
            .states = states,
            .store = store,
            .names = names,
            .prices = prices,
            .grades = stars,
            .new_flags = new_flags,
            .selection = &selection};
}

// The furniture level goes into grades, where it drives both the points and the level lock.
// pair_slot stays -1 except for the kinds that share the toy tab.
ItemCategory furniture(std::string_view kind, bool cat, std::span<std::string> states, void (*store)(),
                       std::span<const std::string> names, std::span<const int32_t> prices,
                       std::span<const int32_t> levels, int lock_step, std::span<const bool> new_flags,
                       ProfileInt& selection, int pair_slot = -1) {
    return {.kind = kind,
            .group = Group::furniture,
            .cat = cat,
            .states = states,
            .store = store,
            .names = names,
            .prices = prices,
            .grades = levels,
            .lock_step = lock_step,
            .new_flags = new_flags,
            .selection = &selection,
            .pair_slot = pair_slot};
}

// Keeps the address of worn, so the argument has to live as long as the table; the static
// WornItems fields do. dress_kind is the kind without the cat prefix, the same for both pets.
ItemCategory wardrobe(std::string_view kind, bool cat, std::string_view dress_kind,
                      std::span<std::string> states, void (*store)(), std::span<const std::string> names,
                      std::span<const int32_t> prices, std::span<const std::string> currency_texts,
                      std::span<const int32_t> stars, std::span<const std::string> new_texts, int& worn) {
    return {.kind = kind,
            .group = Group::wardrobe,
            .cat = cat,
            .dress_kind = dress_kind,
            .states = states,
            .store = store,
            .names = names,
            .prices = prices,
            .currency_texts = currency_texts,
            .grades = stars,
            .new_texts = new_texts,
            .worn = &worn};
}

// Leaves states empty, and the rest follows from that: owned() is false for each index, the owned
// points are 0 and a row shows "unlimited".
ItemCategory food(std::string_view kind, std::span<const std::string> names, std::span<const int32_t> prices,
                  std::span<const int32_t> stars, int lock_step, std::span<const bool> new_flags) {
    return {.kind = kind,
            .group = Group::food,
            .names = names,
            .prices = prices,
            .grades = stars,
            .lock_step = lock_step,
            .new_flags = new_flags};
}

// Cushions and toilets lock 5 levels per furniture level, the toys 6; food 5 per star, treats 6.
constexpr int cushion_step = 5;
// With this step a toy of level 1 is open from level 0, and one of level 3 from 3 * 6 - 6 = 12.
constexpr int toy_step = 6;

const std::array<ItemCategory, 19>& categories() {
    using L = logo;
    // Built on the first call and kept until the program ends, so pointers into it stay valid.
    // Each span takes its address and length at that moment and would not follow a list that moved
    // or changed its size later.
    static const std::array<ItemCategory, 19> all{
        house("wall", L::wall, L::wall_set, F::wall_name, F::wall_price, F::wall_star, F::wall_new,
              L::wall_sel),
        house("floor", L::floor, L::floor_set, F::floor_name, F::floor_price, F::floor_star, F::floor_new,
              L::floor_sel),
        house("carpet", L::carpet, L::carpet_set, F::carpet_name, F::carpet_price, F::carpet_star,
              F::carpet_new, L::carpet_sel),
        ItemCategory{.kind = "bowl",
                     .group = Group::bowl,
                     .states = L::bowl,
                     .store = L::bowl_set,
                     .names = F::bowl_name,
                     .prices = F::bowl_price,
                     .new_flags = F::bowl_new,
                     .selection = &L::bowl_sel},
        furniture("cousion", false, L::cousion, L::cousion_set, F::cousion_name, F::cousion_price,
                  F::cousion_level, cushion_step, F::cousion_new, L::cousion_sel),
        furniture("cat_cousion", true, L::cat_cousion, L::cat_cousion_set, F::cat_cousion_name,
                  F::cat_cousion_price, F::cat_cousion_level, cushion_step, F::cat_cousion_new,
                  L::cat_cousion_sel),
        furniture("toy", false, L::toy, L::toy_set, F::toy_name, F::toy_price, F::toy_level, toy_step,
                  F::toy_new, L::toy_sel, 0),
        furniture("bbok", false, L::bbok, L::bbok_set, F::bokbok_name, F::bokbok_price, F::bokbok_level,
                  toy_step, F::toy_new, L::bbok_sel, 1),
        furniture("scratcher", true, L::scratcher, L::scratcher_set, F::scratcher_name, F::scratcher_price,
                  F::scratcher_level, toy_step, F::toy_new, L::scratcher_sel, 1),
        furniture("toilet", false, L::toilet, L::toilet_set, F::toilet_name, F::toilet_price, F::toilet_level,
                  cushion_step, F::toilet_new, L::toilet_sel),
        furniture("cat_toilet", true, L::cat_toilet, L::cat_toilet_set, F::cat_toilet_name,
                  F::cat_toilet_price, F::cat_toilet_level, cushion_step, F::cat_toilet_new,
                  L::cat_toilet_sel),
        wardrobe("clothes", false, "clothes", L::clothes, L::clothes_set, F::clothes_name, F::clothes_price,
                 F::clothes_ruby, F::clothes_star, F::clothes_new, WornItems::clothes_select),
        wardrobe("neck", false, "neck", L::neck, L::neck_set, F::neck_name, F::neck_price, F::neck_ruby,
                 F::neck_star, F::neck_new, WornItems::neck_select),
        wardrobe("hat", false, "hat", L::hat, L::hat_set, F::hat_name, F::hat_price, {}, F::hat_star,
                 F::hat_new, WornItems::hat_select),
        wardrobe("cat_clothes", true, "clothes", L::cat_clothes, L::cat_clothes_set, F::cat_clothes_name,
                 F::cat_clothes_price, F::cat_clothes_ruby, F::cat_clothes_star, F::cat_clothes_new,
                 WornItems::cat_clothes_select),
        wardrobe("cat_neck", true, "neck", L::cat_neck, L::cat_neck_set, F::cat_neck_name, F::cat_neck_price,
                 F::cat_neck_ruby, F::cat_neck_star, F::cat_neck_new, WornItems::cat_neck_select),
        wardrobe("cat_hat", true, "hat", L::cat_hat, L::cat_hat_set, F::cat_hat_name, F::cat_hat_price, {},
                 F::cat_hat_star, F::cat_hat_new, WornItems::cat_hat_select),
        food("food", F::food_name, F::food_price, F::food_star, cushion_step, F::food_new),
        food("biscuit", F::biscuit_name, F::biscuit_price, F::biscuit_star, toy_step, F::biscuit_new),
    };
    return all;
}

// A row carries its new mark as text, so bool flags are converted here; the wardrobe's marks are
// text already and are passed on as they are.
std::string flag_text(bool flag) { return flag ? "True" : "False"; }

// A negative index would turn into a huge one, so the sign has to be checked before this cast
// where the index may be negative.
size_t at(int index) { return static_cast<size_t>(index); }

}  // namespace

bool ItemCategory::owned(int index) const {
    // An index outside the list counts as not owned. This also covers food, whose list is empty.
    if (index < 0 || at(index) >= states.size()) return false;
    return states[at(index)] == "buy" || states[at(index)] == "select";
}

ItemCategory::Currency ItemCategory::currency(int index) const {
    switch (group) {
        case Group::house:
            return Currency::ruby;
        case Group::wardrobe:
            // Hats come without currency texts and cost rubies throughout; the other wardrobe
            // kinds decide per item, and a text other than "coin" means ruby.
            if (currency_texts.empty()) return Currency::ruby;
            return currency_texts[at(index)] == "coin" ? Currency::coin : Currency::ruby;
        default:
            return Currency::coin;
    }
}

// The index must lie within the category's lists, as it is not checked here.
int ItemCategory::points(int index) const {
    switch (group) {
        case Group::house:
        case Group::wardrobe:
            return grades[at(index)];
        case Group::bowl:
            // Bowls have no grades, so the price stands in. The division drops the remainder: a
            // price of 1000 gives 2 points, and one below 400 gives 0.
            return prices[at(index)] / 400;
        case Group::furniture:
            // A piece of level 3 adds 30 points.
            return grades[at(index)] * 10;
        case Group::food:
            // Marks items that do not count for the score. The value reaches the row as its deco
            // number, and most_points cuts it off at 0.
            return -1;
    }
    return -1;
}

int ItemCategory::owned_points() const {
    int sum = 0;
    for (int i = 0; i < static_cast<int>(states.size()); ++i) {
        if (owned(i)) sum += points(i);
    }
    return sum;
}

// Takes the same per-item points as owned_points but ignores the states, so the result depends on
// the catalog and the length of the state list, not on what the player has bought.
int ItemCategory::most_points() const {
    int sum = 0;
    for (int i = 0; i < static_cast<int>(states.size()); ++i) sum += std::max(0, points(i));
    return sum;
}

// Grade 1 costs 0 and grade 4 costs 4 * 100 - 100 = 300. Needs a category with grades, which bowls
// lack.
int ItemCategory::lock_price(int index) const { return grades[at(index)] * 100 - 100; }

ShopRowContent ItemCategory::row(int index, int player_level) const {
    const size_t i = at(index);
    ShopRowContent content;
    content.name = names[i];
    content.price = std::to_string(prices[i]);
    // Reads the state directly, so for kinds with a state list the index must be inside that list
    // as well as inside names and prices.
    content.buy = states.empty() ? "unlimited" : states[i];
    content.deco = points(index);
    switch (group) {
        case Group::house:
        case Group::bowl:
            content.price_status = group == Group::house ? "ruby" : "coin";
            content.new_bool = flag_text(new_flags[i]);
            content.see = true;
            break;
        case Group::furniture:
            content.price_status = "coin";
            content.star = grades[i];
            content.new_bool = flag_text(new_flags[i]);
            // The first grade gives level 0, which means no lock: with step 5, grade 1 gives 0 and
            // grade 3 gives 10.
            content.level = grades[i] * lock_step - lock_step;
            content.see = true;
            break;
        case Group::wardrobe: {
            constexpr int wardrobe_level = 2;
            const bool can_buy = player_level >= wardrobe_level;
            // Below level 2 the currency is "none" and the row is marked as not to be seen; from
            // level 2 on the item's own currency applies.
            content.price_status = !can_buy ? "none" : currency(index) == Currency::coin ? "coin" : "ruby";
            content.new_bool = new_texts[i];
            content.level = wardrobe_level;
            content.see = can_buy;
            break;
        }
        case Group::food:
            content.price_status = "coin";
            content.star = grades[i];
            content.new_bool = flag_text(new_flags[i]);
            content.level = grades[i] * lock_step - lock_step;
            content.see = false;
            break;
    }
    return content;
}

// Compares the text and does not keep the view, so a temporary string may be passed. The returned
// pointer leads into the static table.
const ItemCategory* ItemCategory::named(std::string_view kind) {
    for (const ItemCategory& c : categories()) {
        if (c.kind == kind) return &c;
    }
    return nullptr;
}

const ItemCategory* ItemCategory::of_row(std::string_view sub_tab, const std::string& pet, int row) {
    const bool cat = pet != "dog";
    if (sub_tab == "toy") {
        // Even rows are toys for both pets. Row 5 is the second kind, and item_of_row turns it
        // into index 5 / 2 = 2.
        if (row % 2 == 0) return named("toy");
        return named(cat ? "scratcher" : "bbok");
    }
    // These sub-tabs have a separate list for the cat, found by the prefix: "hat" becomes
    // "cat_hat". Other names are looked up unchanged, whichever pet is chosen.
    if (sub_tab == "cousion" || sub_tab == "toilet" || sub_tab == "clothes" || sub_tab == "neck" ||
        sub_tab == "hat") {
        return named(cat ? "cat_" + std::string(sub_tab) : std::string(sub_tab));
    }
    return named(sub_tab);
}

std::optional<int> ItemCategory::placed_item(bool selections_stored) const {
    // Needs a category with a selection; wardrobe and food entries have none.
    if (selections_stored) return *selection;
    std::optional<int> found;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i] == "select") found = static_cast<int>(i);
    }
    // The last marked item wins, as with "buy", "select", "select", which stores 2. Without a mark
    // the stored selection is left as it was.
    if (found) *selection = *found;
    return found;
}

// Ask once before going through the categories and pass that answer to each placed_item call.
// Storing a bowl other than 0 turns this to true, and categories handled after that would skip
// their lists.
bool ItemCategory::selections_stored() { return logo::bowl_sel != 0; }
