#include "shop/ShopTabs.h"

std::string ShopTabs::tab_of(std::string_view button_name) {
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
    if (!kept) return "";
    const std::span<const char* const> tabs = main == "house"     ? std::span<const char* const>(house_tabs)
                                              : main == "clothes" ? std::span<const char* const>(clothes_tabs)
                                              : main == "interior"
                                                  ? std::span<const char* const>(interior_tabs)
                                                  : std::span<const char* const>(food_tabs);
    return *kept = tabs.front();
}

const std::string& ShopTabs::choose(const std::string& sub_tab) {
    std::string* kept = one_of(house_tabs, sub_tab)      ? &memory_.house
                        : one_of(clothes_tabs, sub_tab)  ? &memory_.clothes
                        : one_of(interior_tabs, sub_tab) ? &memory_.interior
                        : one_of(food_tabs, sub_tab)     ? &memory_.food
                                                         : nullptr;
    if (!kept) return sub_tab;
    return *kept = sub_tab;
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
    return sub_tab == "toy" ? first->count() * 2 : first->count();
}
