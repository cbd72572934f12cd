#pragma once
// Purchase: what a tap on a catalog row means, the item the shop's question asks about, and what the
// question's OK does with it. Only the OK pays, for the item its question names (a row tapped while a
// question shows asks about that one instead), judged on the balance at that moment; the payment and
// the item's new state are one change of the profile. The shop plays the sounds, shows the messages and
// hides the dialogs by the outcome.
#include <vector>

#include "shop/ItemCategory.h"

enum class PurchaseOutcome {
    paid,
    owned_already,  // the item was bought meanwhile: nothing to pay, the question goes
    coins_short,
    rubies_short,
    bag_full,     // paid nothing: the bag has no slot for it
    not_for_sale  // nothing asked, or an item this OK does not sell
};

class Purchase {
  public:
    // A tap on a row: food and treats and items not yet bought ask (a level-locked one does nothing,
    // it is bought only by its ruby lock purchase), an owned item is selected, a selected one stays.
    enum class Tap { ask_food, ask, select, nothing };
    static Tap tap(const ItemCategory& category, int index, int player_level);

    // Item `index` of a category, shown in row `row` of its tab, is the one asked about now.
    void ask(const ItemCategory& category, int index, int row);
    const ItemCategory* category() const { return category_; }
    int index() const { return index_; }
    int row() const { return row_; }

    // The question's OK: the item bought in its currency and owned (no food).
    PurchaseOutcome pay();
    // The ruby lock purchase: a level-locked piece of furniture bought at once for rubies.
    PurchaseOutcome pay_lock();
    // `amount` of a food or treat into the food bag, paid in coins.
    PurchaseOutcome pay_food(int amount);
    // Whether the item asked about is clothing paid in rubies, which buys with the ruby sound (hats do
    // not).
    bool ruby_wear() const;

    // Selects an owned item: the category's selection goes back to owned, the item is selected and worn or
    // placed, and the list stored. Gives the items put back to owned, whose rows change their label.
    static std::vector<int> select(const ItemCategory& category, int index);

  private:
    bool asked(ItemCategory::Group group) const;

    const ItemCategory* category_ = nullptr;
    int index_ = 0;
    int row_ = 0;
};
