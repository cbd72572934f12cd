// The shop's start in the room, its button pop and its picture sets.
#include "shop/shop.h"

#include "core/alram.h"
#include "core/logo.h"
#include "core/network.h"
#include "home/RoomCalls.h"

void shop::awake() {
    current = this;
    shop_scrip = this;
    ShopOffers::current = this;
}

void shop::start() {
    logo::ad_type = "shop";
    // A stored skin part other than 0 means the score only has to be shown; at 0 all four parts
    // are worked out again.
    if (logo::deco_skin != 0) {
        show_deco();
    } else {
        set_deco_interiol();
        set_deco_furniture();
        set_deco_clothes();
        set_deco_skin();
    }
    // Claims the three pointers again after awake, so among several shops the one started last
    // holds them.
    current = this;
    shop_scrip = this;
    ShopOffers::current = this;
    setting_item();
    if (std::string(logo::exp_time) != "") {
        // Time left on the potion is resumed only while the network can be reached; otherwise the
        // message appears and this start runs no countdown.
        if (network::reachable()) {
            start_routine(exp_time());
        } else {
            room::show_message(19);
        }
    }
    set_video();
}

void shop::on_destroy() {
    // Each pointer is cleared only if it still names this shop, so a shop that goes late does not
    // wipe out its successor.
    if (current == this) current = nullptr;
    if (shop_scrip == this) shop_scrip = nullptr;
    if (ShopOffers::current == this) ShopOffers::current = nullptr;
}

void shop::pop(engine::GameObject* target) {
    // One pulse at a time: while the handle is set, further taps start no animation, though their
    // handlers still run.
    if (target && !btn_ani) btn_ani = start_routine(button_ani(*target));
}

engine::Routine shop::button_ani(engine::GameObject& btn) { return room::button_pulse(btn, btn_ani); }

std::vector<engine::Sprite>* shop::sprites_of(std::string_view kind) {
    struct Set {
        std::string_view kind;
        std::vector<engine::Sprite> shop::*sprites;
    };
    // The table holds member pointers, not sprites, so one constant table serves any shop object.
    // A name missing here makes the lookup return null, which callers must check.
    static constexpr Set sets[] = {
        {"wall", &shop::wall_sp},
        {"floor", &shop::floor_sp},
        {"carpet", &shop::carpet_sp},
        {"bowl", &shop::bowl_sp},
        {"cousion", &shop::cousion_sp},
        {"cat_cousion", &shop::cat_cousion_sp},
        {"toy", &shop::toy_sp},
        {"bbok", &shop::bbok_sp},
        {"scratcher", &shop::cat_bbok_sp},
        {"toilet", &shop::toilet_sp},
        {"cat_toilet", &shop::cat_toilet_sp},
        {"clothes", &shop::clothes_sp},
        {"neck", &shop::neck_sp},
        {"hat", &shop::hat_sp},
        {"cat_clothes", &shop::cat_clothes_sp},
        {"cat_neck", &shop::cat_neck_sp},
        {"cat_hat", &shop::cat_hat_sp},
        {"food", &shop::food_sp},
        {"biscuit", &shop::biscuit_sp},
    };
    for (const Set& set : sets) {
        if (set.kind == kind) return &(this->*set.sprites);
    }
    return nullptr;
}
