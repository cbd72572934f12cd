/*
 * Holds the cash-item window's goods in three constant tables and finds an entry by its id. The
 * pointers handed out lead into those tables, so they stay valid while the program runs and the
 * caller must not free them. An id missing from one table gives null, so a name can be tried
 * against each table in turn.
 */
#include "shop/rules/cash_items.h"

#include <array>

namespace shop_rules {

namespace {

// Entries are filled by position: id, rubies, icon, question, reward, with each text in the order
// Korean, Thai, Japanese, other. Reordering the struct's fields would shift the values. A null
// text counts as not given when Wording::pick() reads it. The lotto's potion prizes and the energy
// drink video put these same ids into the bag, so an id has to be changed in all those places.
const std::array<PotionOffer, 5> potions{{
    {"hungry",
     10,
     2,
     {"'황금뼈다귀'\n구매하시겠습니까?", "'Gold bone'\nต้องการซื้อหรือไม่", "'Gold bone'\n購入なさいますか?",
      "'Gold bone'\nDo you want to buy?"},
     {"황금뼈다귀", nullptr, nullptr, "Gold bone"}},
    {"feel",
     10,
     1,
     {"'고급하트병'\n구매하시겠습니까?", "'luxury\nheart potion'\nต้องการซื้อหรือไม่",
      "'Luxury\nHeart potion'\n購入なさいますか?", "'Luxury\nHeart potion'\nDo you want to buy?"},
     {"고급하트병", nullptr, nullptr, "Luxury\nHeart potion"}},
    {"energy",
     20,
     0,
     {"'에너지드링크'\n구매하시겠습니까?", "'Energy drink'\nต้องการซื้อหรือไม่",
      "'Energy drink'\n購入なさいますか?", "'Energy drink'\nDo you want to buy?"},
     {"에너지드링크", nullptr, nullptr, "Energy drink"}},
    {"all",
     30,
     4,
     {"'s바카스'\n구매하시겠습니까?", "'Bacas'\nต้องการซื้อหรือไม่", "'Bacas'\n購入なさいますか?",
      "'Bacas'\nDo you want to buy?"},
     {"s바카스", nullptr, nullptr, "Bacas"}},
    {"expx2",
     50,
     8,
     {"'EXP2배1시간'\n구매하시겠습니까?", "'EXP X 2 for 1Hours'\nต้องการซื้อหรือไม่",
      "'EXP X 2 for 1Hours'\n購入なさいますか?", "'EXP X 2 for 1Hours'\nDo you want to buy?"},
     {nullptr, nullptr, nullptr, "EXP X2"}},
}};

// Larger packs give more per ruby: 10000 / 100 is 100 coins, 55000 / 500 is 110 and 120000 / 1000
// is 120. The amount is also written out in each question, which does not follow the coins field,
// so both need the same edit.
const std::array<CoinPackOffer, 3> coin_packs{{
    {"coin_1",
     100,
     10000,
     5,
     {"'10,000코인'\n구매하시겠습니까?", "'10,000Coin'\nต้องการซื้อหรือไม่", "'10,000Coin'\n購入なさいますか?",
      "'10,000Coin'\nDo you want to buy?"}},
    {"coin_2",
     500,
     55000,
     6,
     {"'55,000코인'\n구매하시겠습니까?", "'55,000Coin'\nต้องการซื้อหรือไม่", "'55,000Coin'\n購入なさいますか?",
      "'55,000Coin'\nDo you want to buy?"}},
    {"coin_3",
     1000,
     120000,
     7,
     {"'120,000코인'\n구매하시겠습니까?", "'120,000Coin'\nต้องการซื้อหรือไม่", "'120,000Coin'\n購入なさいますか?",
      "'120,000Coin'\nDo you want to buy?"}},
}};

// No price is kept here; shop_settings::package_price holds one. The second value marks the cat's
// package.
const std::array<PackageOffer, 2> packages{{
    {"package_dog",
     false,
     12,
     0,
     {"'강아지 할로윈의상'\n구매하시겠습니까?", "'Dog Halloween Look'\nต้องการซื้อหรือไม่",
      "'犬のハロウィーンの服'\n購入なさいますか?", "'Dog Halloween Look'\nDo you want to buy?"},
     {"강아지 할로윈의상", nullptr, "犬のハロウィーンの服'", "Dog Halloween Look"}},
    {"package_cat",
     true,
     13,
     1,
     {"'고양이 할로윈의상'\n구매하시겠습니까?", "'Cat Halloween Look'\nต้องการซื้อหรือไม่",
      "'猫のハロウィーンの衣装'\n購入なさいますか?", "'Cat Halloween Look'\nDo you want to buy?"},
     {"고양이 할로윈의상", nullptr, "猫のハロウィーンの衣装", "Cat Halloween Look"}},
}};

template <class T, size_t N>
const T* find_offer(const std::array<T, N>& offers, std::string_view id) {
    // Compares the text, not the pointers, and the whole id must match with the same case.
    for (const T& offer : offers) {
        if (id == offer.id) return &offer;
    }
    return nullptr;
}

}  // namespace

const PotionOffer* potion_offer(std::string_view id) { return find_offer(potions, id); }
const CoinPackOffer* coin_pack_offer(std::string_view id) { return find_offer(coin_packs, id); }
const PackageOffer* package_offer(std::string_view id) { return find_offer(packages, id); }

}  // namespace shop_rules
