#pragma once
// ShopTabs: the shop window's tabs. Five main tabs (food, clothes, house, interior, cash), four of them
// with sub-tabs; a main tab opens on its first sub-tab, and each keeps the last sub-tab chosen while the
// room lives (the shop's tap_tamp and its *_tamp fields hold them). A tab button stands for its tab by
// its name without the "_tab" or "_sub_tab" ending, which keeps the buttons' names apart from the
// room's own "food", "wall", ...
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "shop/ItemCategory.h"

class ShopTabs {
  public:
    static constexpr std::array<const char*, 5> main_tabs{"food", "clothes", "house", "interior", "cash"};
    static constexpr std::array<const char*, 3> house_tabs{"wall", "floor", "carpet"};
    static constexpr std::array<const char*, 3> clothes_tabs{"clothes", "neck", "hat"};
    static constexpr std::array<const char*, 4> interior_tabs{"bowl", "cousion", "toy", "toilet"};
    static constexpr std::array<const char*, 2> food_tabs{"food", "biscuit"};

    // Where the tabs shown are kept.
    struct Memory {
        std::string& main;
        std::string& house;
        std::string& clothes;
        std::string& interior;
        std::string& food;
    };
    explicit ShopTabs(Memory memory) : memory_(memory) {}

    static std::string tab_of(std::string_view button_name);
    static bool one_of(std::span<const char* const> tabs, std::string_view tab);
    // The sub-tabs of a main tab; none for the cash tab.
    static std::span<const char* const> sub_tabs_of(std::string_view main);

    // Shows a main tab with sub-tabs on its first one, which it gives.
    std::string open(const std::string& main);
    // Keeps a sub-tab as its main tab's (it gives it back); one no main tab has is kept nowhere.
    const std::string& choose(const std::string& sub_tab);
    // The sub-tab shown: the one kept for the main tab shown; none on the cash tab.
    std::string sub_tab() const;
    // What a tap on a row of the main tab shown changes when its row has no category.
    ItemCategory::Group group() const;

    // A sub-tab's rows for the pet: one per item, and on the toy tab two (each toy and the pet's own
    // toy of that number).
    static int rows_of(std::string_view sub_tab, const std::string& pet);

  private:
    std::string* kept_for(std::string_view main) const;

    Memory memory_;
};
