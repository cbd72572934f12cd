#pragma once
// The catalog index of the item each pet wears in each wardrobe slot, 0 meaning nothing worn. They are
// the home room display's worn-item indexes (clothes_select of UI and the rest); they live here, below
// every game folder, because the pets, the shop, the walk and the room all read them. get_all follows
// them from the "select" entries of the wardrobe lists; the shop sets them when an item is worn.
#include <array>

struct WornItems {
    static inline int clothes_select = 0;
    static inline int neck_select = 0;
    static inline int hat_select = 0;
    static inline int cat_clothes_select = 0;
    static inline int cat_neck_select = 0;
    static inline int cat_hat_select = 0;

    // What the dog (or the cat) wears, slot by slot: clothes, neckwear, hat.
    static std::array<int, 3> of(bool dog) {
        if (dog) return {clothes_select, neck_select, hat_select};
        return {cat_clothes_select, cat_neck_select, cat_hat_select};
    }
};
