#pragma once
// The shop's categories of items, one per item state list of the profile (and food and treats, which are
// never owned): where an item's state lives and how it is stored, what it is called and costs, in which
// currency, what its row shows and what it is worth to the decoration score.
//
// The shop's tabs name their categories by sub-tab and pet: the cat's cushions, toilets and wardrobe have
// lists of their own, and on the toy tab row 2k is toy k while row 2k + 1 is the dog's squeaky toy k or
// the cat's scratcher k.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/ProfileValue.h"
#include "shop/ShopRowContent.h"

struct ItemCategory {
    enum class Group { house, bowl, furniture, wardrobe, food };
    enum class Currency { coin, ruby };

    std::string_view kind;  // "wall", "cousion", "cat_cousion", "bbok", "scratcher", "cat_hat", "food", ...
    Group group;
    bool cat = false;               // the cat's own list
    std::string_view dress_kind;    // wardrobe: "clothes", "neck" or "hat"
    std::span<std::string> states;  // empty for food and treats
    void (*store)() = nullptr;
    std::span<const std::string> names;
    std::span<const int32_t> prices;
    std::span<const std::string> currency_texts;  // per item, "coin" or "ruby"; empty: fixed by the group
    std::span<const int32_t> grades;  // furniture levels; stars of house items, wardrobe, food and treats
    int lock_step = 0;                // the level lock per grade step (furniture, food, treats)
    std::span<const bool> new_flags;
    std::span<const std::string> new_texts;
    ProfileInt* selection = nullptr;  // the placed room item
    int* worn = nullptr;              // the worn wardrobe item
    int pair_slot = -1;               // the toy tab's rows: 0 toys, 1 the second kind; -1 off that tab

    int count() const { return static_cast<int>(prices.size()); }
    bool owned(int index) const;
    // The currency an item is paid in.
    Currency currency(int index) const;
    // The row of an item at the player's level.
    ShopRowContent row(int index, int player_level) const;
    // What an owned item adds to the decoration score.
    int points(int index) const;
    // What the owned items of the category add up to.
    int owned_points() const;
    // The most the category can add: every item worth something owned.
    int most_points() const;
    // The ruby price of buying a level-locked piece of furniture at once.
    int lock_price(int index) const;

    // The item the room shows of a placed category: its stored selection or, for a profile from before
    // the selections were stored, the last item its list marks selected, which is stored now; none when
    // the list marks none.
    std::optional<int> placed_item(bool selections_stored) const;
    // A stored bowl of 0 may be a profile from before the selections were stored, so the lists decide.
    static bool selections_stored();

    // None for an unknown kind.
    static const ItemCategory* named(std::string_view kind);
    // The category of a shop row: the sub-tab, the pet ("dog" picks the dog's lists, anything else the
    // cat's) and, on the toy tab, the row.
    static const ItemCategory* of_row(std::string_view sub_tab, const std::string& pet, int row);
    // The catalog index a row of its tab shows, and the row that shows an item.
    int item_of_row(int row) const { return pair_slot < 0 ? row : row / 2; }
    int row_of_item(int index) const { return pair_slot < 0 ? index : index * 2 + pair_slot; }
};
