// The decoration score: four stored parts (room surfaces, furniture, clothes, skin grades), their sum,
// and its upload when the window closes after a change.
#include "core/logo.h"
#include "engine/ui/Text.h"
#include "shop/DecoScore.h"
#include "shop/DecoUpload.h"
#include "shop/ItemCategory.h"
#include "shop/ShopSettings.h"
#include "shop/shop.h"

namespace {

int owned_points_of(std::span<const char* const> kinds) {
    return deco_score::points_of(kinds, &ItemCategory::owned_points);
}

bool staff(const std::string& nickname) {
    return nickname.find(shop_settings::staff_nickname_part) != std::string::npos ||
           nickname == shop_settings::staff_nickname;
}

// A pet adopted before grades were drawn counts as grade 100.
void first_grade(ProfileInt& adopted, ProfileInt& grade) {
    if (adopted == 1 && grade == 0) grade = 100;
}

constexpr int achievement_deco = 12;

}  // namespace

void shop::set_deco_interiol() {
    logo::deco_inte = owned_points_of(deco_score::surface_kinds);
    show_deco();
}

void shop::set_deco_furniture() {
    logo::deco_furn = owned_points_of(deco_score::furniture_kinds);
    show_deco();
}

void shop::set_deco_clothes() {
    logo::deco_clothes = owned_points_of(deco_score::clothes_kinds);
    show_deco();
}

void shop::set_deco_skin() {
    first_grade(logo::dog_first, logo::dog_grade);
    first_grade(logo::cat_first, logo::cat_grade);
    logo::deco_skin = logo::dog_grade + logo::cat_grade;
    show_deco();
}

void shop::show_deco() {
    deco_num = logo::deco_inte + logo::deco_furn + logo::deco_clothes + logo::deco_skin;
    const std::string text = std::to_string(deco_num);
    if (deco_score) deco_score->text = text;
    if (shop_deco_score) shop_deco_score->text = text;
    logo::achievement_num[achievement_deco] = deco_num;
}

void shop::set_deco_score() {
    temp_deco_one = deco_num;
    if (staff(logo::nickcname)) deco_num = 0;
    DecoUpload::upload(deco_num);
}
