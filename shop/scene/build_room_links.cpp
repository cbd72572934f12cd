// The room the shop dresses: its surfaces, its furniture, the cushions' sleeping places and the pets,
// as the room named them; and every category's pictures.
#include "core/File_Load.h"
#include "engine/ui/Image.h"
#include "shop/scene/ShopArt.h"
#include "shop/scene/ShopBuild.h"
#include "shop/shop.h"

namespace {

// Passes a missing object on as null, so a room without some piece of furniture still builds and
// the matching shop field is simply null.
engine::Image* image_of(engine::GameObject* o) { return o ? o->get_component<engine::Image>() : nullptr; }

// The shop's wallpaper or floor over the room's own: the same place, drawn right after it, its
// picture shown at room_surface_scale.
engine::Image* surface(ShopBuild& b, const char* room_name, const std::string& name) {
    engine::GameObject* under = b.room_object(room_name);
    // With no such surface in the room, or one without a parent to share, nothing is made and the
    // shop's field stays null.
    if (!under || !under->parent()) return nullptr;
    engine::Image& image =
        b.kit.panel(name, under->parent(), {under->local_position().xy(), under->size()}, {1, 1, 1, 1});
    // A new panel does not start at this position; moving it to the index after the room's surface
    // keeps whatever the room draws later, such as furniture, in front.
    image.game_object().set_sibling_index(under->sibling_index() + 1);
    // A 270 by 178 wall picture drawn at its own size covers 1080 by 712 at this scale.
    image.game_object().set_local_scale(shop_art::room_surface_scale);
    return &image;
}

}  // namespace

// Runs before the other areas because build_cash_window reads the icons put in s.sp here. Room
// objects are found by name, so the strings must match the room's spelling, "cusion" included.
void build_room_links(ShopBuild& b) {
    shop& s = *b.store;
    s.wall = surface(b, "wall", "shop_wall");
    s.floor = surface(b, "floor", "shop_floor");
    s.carpet = image_of(b.room_object("carpet"));
    // The room has one bowl image to offer, so the second entry is null.
    s.bowl = {image_of(b.room_object("bowl_food")), nullptr};
    s.cousion = image_of(b.room_object("cusion"));
    s.cousion_space = b.room_object("dog_sleep_space");
    s.toy = image_of(b.room_object("ball"));
    s.bbok = image_of(b.room_object("toy_bbok"));
    s.toilet = image_of(b.room_object("toilet"));
    s.cat_cousion = image_of(b.room_object("cusion_cat"));
    s.cat_cousion_space = b.room_object("cat_sleep_space");
    s.cat_bbok = image_of(b.room_object("scratcher"));
    s.cat_toilet = image_of(b.room_object("toilet_cat"));
    s.star = b.room_object("star");
    s.star_cat = b.room_object("star_cat");

    using F = File_Load;
    // Pictures are numbered from 0, so an item's index in the list is the number in its picture's
    // name: wall_sp[3] is "wall_3".
    s.wall_sp = shop_art::items("wall", F::wall_num);
    s.floor_sp = shop_art::items("floor", F::floor_num);
    s.carpet_sp = shop_art::items("carpet", F::carpet_num);
    s.bowl_sp = shop_art::items("bowl", F::bowl_amount);
    s.cousion_sp = shop_art::items("cousion", F::cousion_amount);
    // Cat cushions use the same count as the dog's, as do the scratchers and cat toilets below
    // with their counterparts; raising one of these counts calls for new pictures in both sets.
    s.cat_cousion_sp = shop_art::items("cat_cousion", F::cousion_amount);
    s.toy_sp = shop_art::items("toy", F::toys_num);
    s.bbok_sp = shop_art::items("bbok", F::toys_num);
    s.cat_bbok_sp = shop_art::items("scratcher", F::toys_num);
    s.toilet_sp = shop_art::items("toilet", F::toilet_amount);
    s.cat_toilet_sp = shop_art::items("cat_toilet", F::toilet_amount);
    // Clothes, neck and hat kinds are not in item_size's table, so they get its 160 by 160
    // fallback.
    s.clothes_sp = shop_art::items("clothes", F::clothes_num);
    s.neck_sp = shop_art::items("neck", F::neck_num);
    s.hat_sp = shop_art::items("hat", F::hat_num);
    s.cat_clothes_sp = shop_art::items("cat_clothes", F::cat_clothes_num);
    s.cat_neck_sp = shop_art::items("cat_neck", F::cat_neck_num);
    s.cat_hat_sp = shop_art::items("cat_hat", F::cat_hat_num);
    s.food_sp = shop_art::items("food", F::petfood_num);
    s.biscuit_sp = shop_art::items("biscuit", F::biscuit_total_num);

    // The position in this table is the slot in s.sp, so the empty names must stay to keep later
    // icons in place: "ruby" has to remain at 10. The loop runs to the size of s.sp, and the table
    // may not be shorter.
    constexpr const char* icons[] = {"energy_drink", "heart_potion", "gold_bone",   "",           "all_drink",
                                     "coin_pack_1",  "coin_pack_2",  "coin_pack_3", "expx2",      "",
                                     "ruby",         "coin",         "package_dog", "package_cat"};
    for (size_t k = 0; k < s.sp.size(); ++k) {
        if (*icons[k]) s.sp[k] = shop_art::icon(icons[k]);
    }
}
