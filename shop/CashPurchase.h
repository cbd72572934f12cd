#pragma once
// CashPurchase: what the cash-item window's ruby offers do once their dialog's OK confirms them: potions
// into the cash-item bag and coin packs by the amount, a clothes package put on its pet, and a pet's new
// name. Each pays from the ruby balance of that moment and changes the profile in one commit; the shop
// asks the questions, plays the sounds and shows the rewards by the outcome.
#include <string>
#include <vector>

#include "shop/Purchase.h"
#include "shop/rules/cash_items.h"

class CashPurchase {
  public:
    // The pet an offer is for has been adopted.
    static bool adopted(bool cat);

    PurchaseOutcome potion(const shop_rules::PotionOffer& potion, int amount);
    // The coins a pack pays, counted toward the coins-earned achievement.
    static long long coins_of(const shop_rules::CoinPackOffer& pack, int amount);
    PurchaseOutcome coin_pack(const shop_rules::CoinPackOffer& pack, int amount);

    // A package's item of one wardrobe category, worn now, and the items put back to owned.
    struct Worn {
        const ItemCategory* category;
        int item;
        std::vector<int> put_back;
    };
    // The package's clothes, neck and hat selected and worn (an item its catalog lacks is skipped).
    PurchaseOutcome package(const shop_rules::PackageOffer& package, std::vector<Worn>& worn);

    // The new name of the dog or the cat; an empty name buys nothing.
    PurchaseOutcome rename(bool cat, const std::string& typed);
};
