/*
 * Turns a confirmed ruby offer into profile changes and reports the result as a PurchaseOutcome.
 * Each purchase first compares the ruby balance with the price and returns rubies_short before
 * touching anything. The deduction and the goods that go with it are then written inside
 * logo::transaction. No state is held here: the balances live in logo, and wardrobe changes go
 * through Purchase::select.
 */
#include "shop/CashPurchase.h"

#include <cstdint>

#include "core/credit_coins.h"
#include "core/logo.h"
#include "shop/ShopSettings.h"
#include "shop/rules/bag_slots.h"

namespace {

constexpr int rename_price = 50;

}  // namespace

bool CashPurchase::adopted(bool cat) { return (cat ? logo::cat_first : logo::dog_first) == 1; }

PurchaseOutcome CashPurchase::potion(const shop_rules::PotionOffer& potion, int amount) {
    // Multiplied in 64 bits, since 50000 * 50000 = 2500000000 would overflow an int. Once the
    // balance check passes, the cost is no larger than logo::ruby, so the cast back loses nothing.
    const int64_t cost = static_cast<int64_t>(amount) * potion.rubies;
    if (logo::ruby < cost) return PurchaseOutcome::rubies_short;
    // Tried before the rubies are taken, so a full bag costs nothing.
    if (!shop_rules::put_in_bag(logo::pocket_cash, logo::pocket_cash_num, potion.id, amount))
        return PurchaseOutcome::bag_full;
    logo::transaction([&] {
        logo::ruby = static_cast<int>(logo::ruby - cost);
        logo::pocket_cash_set();
    });
    return PurchaseOutcome::paid;
}

long long CashPurchase::coins_of(const shop_rules::CoinPackOffer& pack, int amount) {
    return static_cast<long long>(amount) * pack.coins;
}

PurchaseOutcome CashPurchase::coin_pack(const shop_rules::CoinPackOffer& pack, int amount) {
    const int64_t cost = static_cast<int64_t>(amount) * pack.rubies;
    if (logo::ruby < cost) return PurchaseOutcome::rubies_short;
    logo::transaction([&] {
        logo::ruby = static_cast<int>(logo::ruby - cost);
        credit_coins(coins_of(pack, amount));
    });
    return PurchaseOutcome::paid;
}

PurchaseOutcome CashPurchase::package(const shop_rules::PackageOffer& package, std::vector<Worn>& worn) {
    if (logo::ruby < shop_settings::package_price) return PurchaseOutcome::rubies_short;
    const shop_settings::PackageItems items =
        package.cat ? shop_settings::cat_package : shop_settings::dog_package;
    const std::string prefix = package.cat ? "cat_" : "";
    const std::pair<const char*, int> pieces[] = {
        {"clothes", items.clothes}, {"neck", items.neck}, {"hat", items.hat}};
    logo::transaction([&] {
        logo::ruby -= shop_settings::package_price;
        for (const auto& [kind, item] : pieces) {
            // The prefix selects the pet's own catalog: "cat_" and "hat" give "cat_hat", while the
            // dog's is plain "hat".
            const ItemCategory& category = *ItemCategory::named(prefix + kind);
            if (item < 0 || item >= category.count()) continue;
            // select returns the items it put back; they are handed to the caller through worn,
            // which is appended to and not cleared.
            worn.push_back({&category, item, Purchase::select(category, item)});
        }
    });
    return PurchaseOutcome::paid;
}

PurchaseOutcome CashPurchase::rename(bool cat, const std::string& typed) {
    // The price is checked before the name, so an empty name with 49 rubies reports rubies_short,
    // and with 50 it reports not_for_sale.
    if (logo::ruby < rename_price) return PurchaseOutcome::rubies_short;
    if (typed.empty()) return PurchaseOutcome::not_for_sale;
    logo::transaction([&] {
        logo::ruby -= rename_price;
        (cat ? logo::cat_name : logo::dog_name) = typed;
    });
    return PurchaseOutcome::paid;
}
