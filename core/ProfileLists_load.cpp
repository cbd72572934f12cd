// Reloading the profile's lists from the store, and repairing what is missing or altered.
#include <algorithm>
#include <span>
#include <vector>

#include "core/EncryptedPlayerPrefs.h"
#include "core/ProfileLists.h"
#include "core/ProfileScalars.h"
#include "core/WornItems.h"
#include "core/list_text.h"

namespace {

// The stored text of one list and its element pieces. An element is missing when there is no piece at
// its index or the piece is empty; a list that is absent or fails its tag has every element missing.
class StoredList {
  public:
    explicit StoredList(const char* key)
        : text_(EncryptedPlayerPrefs::GetString(key)), pieces_(list_text::split(text_)) {}
    StoredList(const StoredList&) = delete;
    StoredList& operator=(const StoredList&) = delete;

    bool missing(size_t i) const { return i >= pieces_.size() || pieces_[i].empty(); }
    std::string_view operator[](size_t i) const {
        return i < pieces_.size() ? pieces_[i] : std::string_view();
    }

  private:
    std::string text_;
    std::vector<std::string_view> pieces_;
};

// Walks an item state list from element 0: at the first missing element it and every later one become
// "not_buy" (a wardrobe list missing from element 0 gets its starting item selected instead) and the list
// is stored. Every element read as "select" is told to on_select.
template <class OnSelect>
void walk_item_list(const char* key, std::span<std::string> list, void (*store)(), bool select_start_item,
                    OnSelect on_select) {
    StoredList stored(key);
    for (size_t i = 0; i < list.size(); ++i) {
        if (stored.missing(i)) {
            std::fill(list.begin() + static_cast<std::ptrdiff_t>(i), list.end(), "not_buy");
            if (i == 0 && select_start_item) {
                list[0] = "select";
                on_select(0);
            }
            store();
            return;
        }
        list[i] = stored[i];
        if (list[i] == "select") on_select(static_cast<int>(i));
    }
}

void load_room_list(const char* key, std::span<std::string> list, void (*store)(),
                    ProfileInt* selection = nullptr) {
    walk_item_list(key, list, store, false, [selection](int index) {
        if (selection) *selection = index;
    });
    store();
}

// The cat's furniture is stored again only when it had to be filled.
void load_cat_furniture_list(const char* key, std::span<std::string> list, void (*store)()) {
    walk_item_list(key, list, store, false, [](int) {});
}

void load_wardrobe_list(const char* key, std::span<std::string> list, void (*store)(), int& worn) {
    walk_item_list(key, list, store, true, [&worn](int index) { worn = index; });
    store();
}

// A missing piece or "False" is false, "True" true; any other piece leaves the flag as it was.
void load_poo_flags(const char* key, std::span<bool> flags, void (*store)()) {
    StoredList stored(key);
    for (size_t i = 0; i < flags.size(); ++i) {
        if (stored.missing(i) || stored[i] == "False") flags[i] = false;
        if (stored[i] == "True") flags[i] = true;
    }
    store();
}

void load_positions() {
    StoredList xs("interior_location_x");
    StoredList ys("interior_location_y");
    for (size_t i = 0; i < ProfileLists::interior_location_x.size(); ++i) {
        bool placed = !xs.missing(i);
        ProfileLists::interior_location_x[i] = placed ? list_text::parse_float(xs[i]) : 0.0f;
        ProfileLists::interior_location_y[i] = placed ? list_text::parse_float(ys[i]) : 0.0f;
    }
    ProfileLists::interior_location_set();
}

void load_food_bag() {
    StoredList names("pocket");
    StoredList counts("pocket_num");
    for (size_t i = 0; i < ProfileLists::pocket.size(); ++i) {
        ProfileLists::pocket[i] = names[i];
        ProfileLists::pocket_num[i] = list_text::parse_int(counts[i]);
    }
    ProfileLists::pocket_set();
}

void load_training() {
    StoredList stored("training");
    auto& training = ProfileLists::training;
    for (size_t i = 0; i < training.size(); ++i) {
        if (stored.missing(i)) {
            std::fill(training.begin() + static_cast<std::ptrdiff_t>(i), training.end(), 0.0f);
            ProfileLists::training_set();
            break;
        }
        training[i] = list_text::parse_float(stored[i]);
    }
    ProfileLists::training_set();
}

// A complete walk writes nothing; from the first missing level on both lists become 0 and are stored.
void load_achievements() {
    StoredList levels("achievement_lv");
    StoredList counts("achievement_num");
    auto& lv = ProfileLists::achievement_lv;
    auto& num = ProfileLists::achievement_num;
    for (size_t i = 0; i < lv.size(); ++i) {
        if (levels.missing(i)) {
            std::fill(lv.begin() + static_cast<std::ptrdiff_t>(i), lv.end(), 0);
            std::fill(num.begin() + static_cast<std::ptrdiff_t>(i), num.end(), 0);
            ProfileLists::achievement_set();
            return;
        }
        lv[i] = list_text::parse_int(levels[i]);
        num[i] = list_text::parse_int(counts[i]);
    }
}

}  // namespace

void ProfileLists::get_all() {
    using S = ProfileScalars;
    load_positions();

    load_room_list("bowl", bowl, bowl_set);
    load_room_list("cousion", cousion, cousion_set);
    load_room_list("toy", toy, toy_set);
    load_room_list("bbok", bbok, bbok_set);
    load_room_list("toilet", toilet, toilet_set);
    load_room_list("wall", wall, wall_set, &S::wall_sel);
    load_room_list("floor", floor, floor_set, &S::floor_sel);
    load_room_list("carpet", carpet, carpet_set, &S::carpet_sel);

    load_food_bag();
    load_poo_flags("poo_", poo_, poo_set);
    load_training();

    load_wardrobe_list("clothes", clothes, clothes_set, WornItems::clothes_select);
    load_wardrobe_list("neck", neck, neck_set, WornItems::neck_select);
    load_wardrobe_list("hat", hat, hat_set, WornItems::hat_select);

    load_cat_furniture_list("cat_cousion", cat_cousion, cat_cousion_set);
    load_cat_furniture_list("scratcher", scratcher, scratcher_set);
    load_cat_furniture_list("cat_toilet", cat_toilet, cat_toilet_set);
    load_poo_flags("cat_poo_", poo_cat, cat_poo_set);

    load_wardrobe_list("cat_clothes", cat_clothes, cat_clothes_set, WornItems::cat_clothes_select);
    load_wardrobe_list("cat_neck", cat_neck, cat_neck_set, WornItems::cat_neck_select);
    load_wardrobe_list("cat_hat", cat_hat, cat_hat_set, WornItems::cat_hat_select);

    load_achievements();
}

void ProfileLists::load_pocket_cash() {
    StoredList names("pocket_cash");
    StoredList counts("pocket_cash_num");
    bool empty_bag = names.missing(0);
    for (size_t i = 0; i < pocket_cash.size(); ++i) {
        pocket_cash[i] = empty_bag ? std::string_view() : names[i];
        pocket_cash_num[i] = empty_bag ? 0 : list_text::parse_int(counts[i]);
    }
    pocket_cash_set();
}
