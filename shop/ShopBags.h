#pragma once
// ShopBags: what the room's two bags hold, slot by slot, as the shop shows them. The food bag takes food
// and treats only: anything else found in it moves over to the cash-item bag when that has a slot for
// it, and the food bag closes the gap; an entry with nowhere to go stays where it is. A cash item shows
// the icon of the first kind its id names (EXP x2, energy drink, heart potion, gold bone, all-needs
// drink); an id that names none is not shown.
#include <cstddef>
#include <vector>

class ShopBags {
  public:
    struct FoodSlot {
        int slot;
        int count;
        bool treat;  // a treat ("biscuit"), else food
        int item;    // the catalog index
    };
    // The food bag's food and treats, once what is neither has moved out.
    std::vector<FoodSlot> food_slots();

    struct CashSlot {
        int slot;
        int count;
        const char* tag;  // the kind its id names
        size_t icon;      // in the shop's icon set
    };
    std::vector<CashSlot> cash_slots() const;
};
