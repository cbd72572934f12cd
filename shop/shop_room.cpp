// setting_item: the two bags shown in the room and the room's furniture, brought in step with the
// profile.
#include <span>

#include "core/File_Load.h"
#include "core/item_number.h"
#include "core/logo.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "pets/Dog.h"
#include "pets/cat.h"
#include "shop/ItemCategory.h"
#include "shop/ObjPooling.h"
#include "shop/RoomLook.h"
#include "shop/rules/bag_slots.h"
#include "shop/shop.h"

namespace {

// The icon of each cash item in the shop's icon set, in the order the ids are tested.
struct CashIcon {
    const char* tag;
    size_t icon;
};
constexpr CashIcon cash_icons[] = {{"expx2", 8}, {"energy", 0}, {"feel", 1}, {"hungry", 2}, {"all", 4}};

const engine::Sprite& picture(const std::vector<engine::Sprite>& pictures, int index) {
    static const engine::Sprite none;
    return index >= 0 && static_cast<size_t>(index) < pictures.size() ? pictures[static_cast<size_t>(index)]
                                                                      : none;
}

// The last index of a list whose state is "select", or -1.
int last_selected(std::span<const std::string> states) {
    int found = -1;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i] == "select") found = static_cast<int>(i);
    }
    return found;
}

// The food bag takes food and treats only: anything else goes over to the cash-item bag, when that has
// a slot for it, and the food bag closes the gap. An entry with nowhere to go stays where it is.
bool move_to_cash_bag(size_t n) {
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

void shop::setting_item() {
    refresh_food_bag();
    refresh_cash_bag();
    refresh_room();
}

void shop::refresh_food_bag() {
    ObjPooling* pools = ObjPooling::current;
    size_t n = 0;
    while (n < logo::pocket.size()) {
        const std::string id = logo::pocket[n];
        const int count = logo::pocket_num[n];
        engine::GameObject* slot = nullptr;
        if (id.find("food") != std::string::npos) {
            if (pools)
                slot = pools->GetPooledObject_food(picture(food_sp, item_number(id)), static_cast<int>(n),
                                                   count);
        } else if (id.find("biscuit") != std::string::npos) {
            if (pools) {
                slot = pools->GetPooledObject_biscuit(picture(biscuit_sp, item_number(id)),
                                                      static_cast<int>(n), count);
            }
        } else if (!id.empty() && move_to_cash_bag(n)) {
            continue;
        }
        if (slot) slot->set_active(true);
        ++n;
    }
}

void shop::refresh_cash_bag() {
    ObjPooling* pools = ObjPooling::current;
    if (!pools) return;
    for (size_t n = 0; n < logo::pocket_cash.size(); ++n) {
        const std::string id = logo::pocket_cash[n];
        for (const CashIcon& cash : cash_icons) {
            if (id.find(cash.tag) == std::string::npos) continue;
            engine::GameObject* slot = pools->GetPooledObject_cash_new(sp[cash.icon], static_cast<int>(n),
                                                                       logo::pocket_cash_num[n], cash.tag);
            if (slot) slot->set_active(true);
            break;
        }
    }
}

void shop::refresh_room() {
    using room_look::place_cushion;
    using room_look::show_picture;
    const bool dog_asleep = std::string(Dog::dog_status) == "sleep";
    const bool cat_asleep = std::string(cat::cat_status) == "sleep";
    struct Placed {
        const char* kind;
        std::function<void(int)> apply;
    };
    const Placed placed[] = {
        {"bowl",
         [&](int i) {
             for (engine::Image* image : bowl) show_picture(image, bowl_sp, i);
         }},
        {"cousion",
         [&](int i) {
             show_picture(cousion, cousion_sp, i);
             if (static_cast<size_t>(i) < File_Load::cousion_position.size()) {
                 place_cushion(cousion_space, File_Load::cousion_position[static_cast<size_t>(i)], star,
                               dog_asleep);
             }
             Dog::cousion_num = i;
         }},
        {"toy",
         [&](int i) {
             show_picture(toy, toy_sp, i);
             Dog::ball_num = i;
             cat::ball_num = i;
         }},
        {"bbok",
         [&](int i) {
             show_picture(bbok, bbok_sp, i);
             Dog::bbok_num = i;
         }},
        {"toilet",
         [&](int i) {
             show_picture(toilet, toilet_sp, i);
             Dog::toilet_num = i;
         }},
        {"wall", [&](int i) { show_picture(wall, wall_sp, i); }},
        {"floor", [&](int i) { show_picture(floor, floor_sp, i); }},
        {"carpet", [&](int i) { show_picture(carpet, carpet_sp, i); }},
        {"cat_cousion",
         [&](int i) {
             show_picture(cat_cousion, cat_cousion_sp, i);
             if (static_cast<size_t>(i) < File_Load::cat_cousion_position.size()) {
                 place_cushion(cat_cousion_space, File_Load::cat_cousion_position[static_cast<size_t>(i)],
                               star_cat, cat_asleep);
             }
             cat::cousion_num = i;
         }},
        {"scratcher",
         [&](int i) {
             show_picture(cat_bbok, cat_bbok_sp, i);
             cat::scratcher_num = i;
         }},
        {"cat_toilet",
         [&](int i) {
             show_picture(cat_toilet, cat_toilet_sp, i);
             cat::toilet_num = i;
         }},
    };
    // A stored bowl of 0 may be a profile from before the selections were stored, so the lists decide.
    const bool stored = logo::bowl_sel != 0;
    for (const Placed& item : placed) {
        const ItemCategory& category = *ItemCategory::named(item.kind);
        if (stored) {
            item.apply(*category.selection);
            continue;
        }
        const int index = last_selected(category.states);
        if (index < 0) continue;
        item.apply(index);
        *category.selection = index;
    }
}
