/*
 * Turns button names into tab names and remembers the sub-tab shown under each main tab. The
 * strings it writes belong to whoever built the object: memory_ holds only references, so they
 * must outlive it. open() records the main tab, which sub_tab() and group() then read, while
 * choose() leaves it unchanged.
 */
#include "shop/ShopTabs.h"

std::string ShopTabs::tab_of(std::string_view button_name) {
    // The longer ending goes first because it also ends in "_tab": "wall_sub_tab" gives "wall",
    // where the shorter one would leave "wall_sub".
    for (std::string_view ending : {"_sub_tab", "_tab"}) {
        if (button_name.size() > ending.size() && button_name.ends_with(ending))
            return std::string(button_name.substr(0, button_name.size() - ending.size()));
    }
    return std::string(button_name);
}

bool ShopTabs::one_of(std::span<const char* const> tabs, std::string_view tab) {
    for (const char* name : tabs) {
        if (tab == name) return true;
    }
    return false;
}

std::span<const char* const> ShopTabs::sub_tabs_of(std::string_view main) {
    if (main == "house") return house_tabs;
    if (main == "clothes") return clothes_tabs;
    if (main == "interior") return interior_tabs;
    if (main == "food") return food_tabs;
    return {};
}

// Can be const and still give a writable pointer, since the strings lie outside the object. Null
// means the main tab has no sub-tab to keep.
std::string* ShopTabs::kept_for(std::string_view main) const {
    if (main == "house") return &memory_.house;
    if (main == "clothes") return &memory_.clothes;
    if (main == "interior") return &memory_.interior;
    if (main == "food") return &memory_.food;
    return nullptr;
}

std::string ShopTabs::open(const std::string& main) {
    memory_.main = main;
    std::string* kept = kept_for(main);
    // front() is reached only for a main tab with a kept string; the cash tab's empty span has no
    // first element to read.
    return kept ? *kept = sub_tabs_of(main).front() : "";
}

const std::string& ShopTabs::choose(const std::string& sub_tab) {
    for (std::string_view main : {"house", "clothes", "interior", "food"}) {
        // The returned reference is the kept string here, but the caller's own argument below, so
        // a temporary passed in must not be held on to.
        if (one_of(sub_tabs_of(main), sub_tab)) return *kept_for(main) = sub_tab;
    }
    return sub_tab;
}

std::string ShopTabs::sub_tab() const {
    const std::string* kept = kept_for(memory_.main);
    return kept ? *kept : "";
}

ItemCategory::Group ShopTabs::group() const {
    using Group = ItemCategory::Group;
    const std::string& main = memory_.main;
    return main == "clothes"    ? Group::wardrobe
           : main == "house"    ? Group::house
           : main == "interior" ? Group::furniture
                                : Group::food;
}

int ShopTabs::rows_of(std::string_view sub_tab, const std::string& pet) {
    const ItemCategory* first = ItemCategory::of_row(sub_tab, pet, 0);
    if (!first) return 0;
    // Twelve toys make 24 rows.
    return sub_tab == "toy" ? first->count() * 2 : first->count();
}
