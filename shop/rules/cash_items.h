#pragma once
// What the cash-item window sells for rubies: the five potions and drinks that go into the cash-item
// bag, the three coin packs and the two clothes packages, each with its question, its reward text and
// its icon in the shop's icon set.
#include <string_view>

#include "shop/rules/wording.h"

namespace shop_rules {

struct PotionOffer {
    const char* id;  // the bag id and the button's name
    int rubies;      // per unit
    int icon;
    Wording question;
    Wording reward;
};

struct CoinPackOffer {
    const char* id;
    int rubies;  // per unit
    int coins;   // per unit
    int icon;
    Wording question;
};

struct PackageOffer {
    const char* id;
    bool cat;
    int icon;
    int offer;  // which of the package panel's two offers it is
    Wording question;
    Wording reward;
};

// None for a name that is not one of them.
const PotionOffer* potion_offer(std::string_view id);
const CoinPackOffer* coin_pack_offer(std::string_view id);
const PackageOffer* package_offer(std::string_view id);

}  // namespace shop_rules
