/*
 * Lists what the two bags hold, as slot numbers with counts and picture details, for a caller to
 * show. food_slots() also changes the profile: whatever is neither food nor biscuit is moved to
 * the cash bag on the way. Call it before cash_slots(), or items just moved are missing from that
 * list.
 */
#include "shop/ShopBags.h"

#include <string>

#include "core/item_number.h"
#include "core/logo.h"
#include "shop/rules/bag_slots.h"

namespace {

// The icon of each cash item in the shop's icon set, in the order the ids are tested.
struct CashIcon {
    const char* tag;
    size_t icon;
};
constexpr CashIcon cash_icons[] = {{"expx2", 8}, {"energy", 0}, {"feel", 1}, {"hungry", 2}, {"all", 4}};

bool move_to_cash_bag(size_t n) {
    // A copy, since the shift below overwrites entry n. When the cash bag does not take the item,
    // the food bag stays as it was.
    const std::string id = logo::pocket[n];
    if (!shop_rules::put_in_bag(logo::pocket_cash, logo::pocket_cash_num, id, logo::pocket_num[n]))
        return false;
    logo::pocket_cash_set();
    for (size_t k = n; k + 1 < logo::pocket.size(); ++k) {
        logo::pocket[k] = logo::pocket[k + 1];
        logo::pocket_num[k] = logo::pocket_num[k + 1];
    }
    logo::pocket.back() = "";
    logo::pocket_num.back() = 0;
    logo::pocket_set();
    return true;
}

}  // namespace

std::vector<ShopBags::FoodSlot> ShopBags::food_slots() {
    std::vector<FoodSlot> slots;
    size_t n = 0;
    while (n < logo::pocket.size()) {
        const std::string id = logo::pocket[n];
        const int count = logo::pocket_num[n];
        const bool food = id.find("food") != std::string::npos;
        if (food || id.find("biscuit") != std::string::npos) {
            slots.push_back({static_cast<int>(n), count, !food, item_number(id)});
        } else if (!id.empty() && move_to_cash_bag(n)) {
            // n stays put because the next entry has just slid into it. The loop still ends, as
            // each move leaves one more empty entry at the back. An item that could not be moved
            // keeps its slot but is not listed.
            continue;
        }
        ++n;
    }
    return slots;
}

std::vector<ShopBags::CashSlot> ShopBags::cash_slots() const {
    std::vector<CashSlot> slots;
    for (size_t n = 0; n < logo::pocket_cash.size(); ++n) {
        const std::string id = logo::pocket_cash[n];
        for (const CashIcon& cash : cash_icons) {
            if (id.find(cash.tag) == std::string::npos) continue;
            slots.push_back({static_cast<int>(n), logo::pocket_cash_num[n], cash.tag, cash.icon});
            // One entry per item, by the first tag that matches; empty or unknown ids match none
            // and are left out.
            break;
        }
    }
    return slots;
}
