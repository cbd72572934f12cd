// setting_item: the two bags shown in the room and the room's furniture, brought in step with the
// profile.
#include "core/File_Load.h"
#include "core/logo.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "pets/Dog.h"
#include "pets/cat.h"
#include "shop/ItemCategory.h"
#include "shop/ObjPooling.h"
#include "shop/RoomLook.h"
#include "shop/ShopBags.h"
#include "shop/shop.h"

namespace {

// An index outside the list gives an empty sprite instead of reading past the end. That sprite is
// static because the function returns a reference, which must stay valid after the call.
const engine::Sprite& picture(const std::vector<engine::Sprite>& pictures, int index) {
    static const engine::Sprite none;
    return index >= 0 && static_cast<size_t>(index) < pictures.size() ? pictures[static_cast<size_t>(index)]
                                                                      : none;
}

}  // namespace

// Call this after anything that changes the bags or the placed furniture, as close_shop, see_exit
// and the drink video do. Without an ObjPooling the bags are skipped, but the room is still
// refreshed.
void shop::setting_item() {
    refresh_food_bag();
    refresh_cash_bag();
    refresh_room();
}

void shop::refresh_food_bag() {
    // The slots are asked for before the pool is tested, so food_slots runs even when there is
    // nothing to draw them with.
    const std::vector<ShopBags::FoodSlot> slots = bags_.food_slots();
    ObjPooling* pools = ObjPooling::current;
    if (!pools) return;
    for (const ShopBags::FoodSlot& food : slots) {
        // Treats and food have separate pictures and separate pools, so the treat flag has to
        // choose both together. A null slot from the pool is passed over and the loop goes on.
        engine::GameObject* slot =
            food.treat ? pools->GetPooledObject_biscuit(picture(biscuit_sp, food.item), food.slot, food.count)
                       : pools->GetPooledObject_food(picture(food_sp, food.item), food.slot, food.count);
        if (slot) slot->set_active(true);
    }
}

void shop::refresh_cash_bag() {
    ObjPooling* pools = ObjPooling::current;
    if (!pools) return;
    for (const ShopBags::CashSlot& cash : bags_.cash_slots()) {
        engine::GameObject* slot =
            pools->GetPooledObject_cash_new(sp[cash.icon], cash.slot, cash.count, cash.tag);
        if (slot) slot->set_active(true);
    }
}

void shop::refresh_room() {
    using room_look::place_cushion;
    using room_look::show_picture;
    const bool dog_asleep = std::string(Dog::dog_status) == "sleep";
    const bool cat_asleep = std::string(cat::cat_status) == "sleep";
    // Pairs a category's kind with what its placed item changes in the room. The kind must be one
    // that ItemCategory::named knows, because the loop below dereferences the result.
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
             // The cast also covers negative numbers: -1 becomes the largest size_t and fails the
             // test. Without a stored position the cushion keeps its place, but its picture and
             // cousion_num are still updated.
             if (static_cast<size_t>(i) < File_Load::cousion_position.size()) {
                 place_cushion(cousion_space, File_Load::cousion_position[static_cast<size_t>(i)], star,
                               dog_asleep);
             }
             Dog::cousion_num = i;
         }},
        {"toy",
         [&](int i) {
             // Both pets play with the same toy, so both get its number. The index here is already
             // that of the picture, not a shop row that has to be halved as in see_btn.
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
             // The cat's scratcher uses the cat_bbok picture and list, the same ones see_btn shows
             // for the cat's odd toy rows.
             show_picture(cat_bbok, cat_bbok_sp, i);
             cat::scratcher_num = i;
         }},
        {"cat_toilet",
         [&](int i) {
             show_picture(cat_toilet, cat_toilet_sp, i);
             cat::toilet_num = i;
         }},
    };
    // Asked once before the loop, so all the kinds are judged by the same answer.
    const bool stored = ItemCategory::selections_stored();
    for (const Placed& item : placed) {
        // A kind without a placed item is skipped, which leaves its picture and the pets' numbers
        // as they are.
        if (const std::optional<int> index = ItemCategory::named(item.kind)->placed_item(stored))
            item.apply(*index);
    }
}
