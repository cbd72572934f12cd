// Trying an item before buying it: the room or the pet shows it while the shop steps aside, and leaving
// the preview puts back what the profile holds. The package rows lead to the package offers.
#include "core/File_Load.h"
#include "core/WornItems.h"
#include "core/logo.h"
#include "core/resco_sc.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "home/RoomCalls.h"
#include "pets/Dog.h"
#include "pets/cat.h"
#include "shop/ItemCategory.h"
#include "shop/RoomLook.h"
#include "shop/shop.h"

using room_look::place_cushion;
using room_look::show_picture;

// Tries on the item of the row num in the sub-tab now open. The room pictures are changed without
// touching the stored selection, which is why see_exit can restore them by calling setting_item.
void shop::see_btn(int num) {
    room::play(btn_sound);
    room::set_shown(shop_win, false);
    room::set_shown(see_win, true);
    room::show_hub_ad(false);
    const bool cat_pet = logo::pet == "cat";
    const size_t i = static_cast<size_t>(num);
    if (tap_tamp == "interior") {
        if (inter_tamp == "bowl") {
            for (engine::Image* image : bowl) show_picture(image, bowl_sp, num);
        } else if (inter_tamp == "cousion" && num >= 0 && i < File_Load::cousion_position.size()) {
            // The picture first: the sleeping place's height is measured on it.
            if (cat_pet) {
                show_picture(cat_cousion, cat_cousion_sp, num);
                place_cushion(cat_cousion_space, File_Load::cat_cousion_position[i], star_cat,
                              std::string(cat::cat_status) == "sleep");
            } else {
                show_picture(cousion, cousion_sp, num);
                place_cushion(cousion_space, File_Load::cousion_position[i], star,
                              std::string(Dog::dog_status) == "sleep");
            }
        } else if (inter_tamp == "toy") {
            // Toy rows alternate between two picture lists, so half the row number is the index in
            // either. Row 4 shows picture 2 of toy_sp; row 5 also gives 2, but in bbok_sp for the
            // dog or cat_bbok_sp for the cat.
            temp_num = num / 2;
            if (num % 2 == 0) {
                show_picture(toy, toy_sp, temp_num);
            } else if (logo::pet == "dog") {
                show_picture(bbok, bbok_sp, temp_num);
            } else {
                show_picture(cat_bbok, cat_bbok_sp, temp_num);
            }
        } else if (inter_tamp == "toilet") {
            if (cat_pet) {
                show_picture(cat_toilet, cat_toilet_sp, num);
            } else {
                show_picture(toilet, toilet_sp, num);
            }
        }
    } else if (tap_tamp == "house") {
        if (house_tamp == "wall") show_picture(wall, wall_sp, num);
        if (house_tamp == "floor") show_picture(floor, floor_sp, num);
        if (house_tamp == "carpet") show_picture(carpet, carpet_sp, num);
    } else if (tap_tamp == "clothes") {
        if (logo::pet == "dog") {
            resco_sc::dog_setting(clothes_tamp, num);
        } else {
            resco_sc::cat_setting(clothes_tamp, num);
        }
    }
}

void shop::see_exit() {
    room::show_hub_ad(true);
    room::play(btn_sound);
    room::set_shown(shop_win, true);
    room::set_shown(see_win, false);
    // The test looks at the clothes sub-tab last chosen, not at the open main tab, so the stored
    // piece may be put on again after a furniture preview too.
    if (clothes_tamp == "clothes" || clothes_tamp == "neck" || clothes_tamp == "hat") {
        const bool dog = logo::pet == "dog";
        // Row 0 is enough to find the category of a clothes sub-tab. Its worn pointer leads to the
        // item the pet really wears, and that one replaces the tried piece.
        const ItemCategory* worn = ItemCategory::of_row(clothes_tamp, logo::pet, 0);
        if (dog) {
            resco_sc::dog_setting(clothes_tamp, *worn->worn);
        } else {
            resco_sc::cat_setting(clothes_tamp, *worn->worn);
        }
    }
    // Redraws the furniture from the profile, which removes whatever see_btn had placed in the
    // room.
    setting_item();
}

// Opens the cash window under the name "cash_pack", which marks the cash tab. Unlike a click on
// that tab, it leaves tap_tamp as it was. The list is then scrolled to the corner (0, 0).
void shop::pack_btn() {
    tap_img_setting("cash_pack");
    room::play(btn_sound);
    if (cash_scroll) cash_scroll->set_normalized_position({0, 0});
}

void shop::pack_finish_btn() { room::show_message(45); }
