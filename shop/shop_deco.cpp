// The decoration score on the hub and in the shop, and its upload when the window closes after a change;
// DecoParts counts it.
#include "core/logo.h"
#include "engine/ui/Text.h"
#include "shop/DecoUpload.h"
#include "shop/shop.h"

void shop::set_deco_interiol() {
    deco_parts_.count_surfaces();
    show_deco();
}

void shop::set_deco_furniture() {
    deco_parts_.count_furniture();
    show_deco();
}

void shop::set_deco_clothes() {
    deco_parts_.count_clothes();
    show_deco();
}

void shop::set_deco_skin() {
    deco_parts_.count_skin();
    show_deco();
}

void shop::show_deco() {
    deco_num = deco_parts_.sum_up();
    const std::string text = std::to_string(deco_num);
    if (deco_score) deco_score->text = text;
    if (shop_deco_score) shop_deco_score->text = text;
}

void shop::set_deco_score() {
    temp_deco_one = deco_num;
    deco_num = DecoParts::board_score(deco_num, logo::nickcname);
    DecoUpload::upload(deco_num);
}
