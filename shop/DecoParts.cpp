/*
 * Counts the decoration score's four parts from the owned items and the pets' grades into static
 * fields of logo. sum_up adds those stored fields without counting again, so the four counts have
 * to run first.
 */
#include "shop/DecoParts.h"

#include "core/logo.h"
#include "shop/DecoScore.h"
#include "shop/ItemCategory.h"
#include "shop/ShopSettings.h"

namespace {

constexpr int achievement_deco = 12;

int owned_points_of(std::span<const char* const> kinds) {
    return deco_score::points_of(kinds, &ItemCategory::owned_points);
}

// The part matches anywhere in the nickname, case included; the other name must be equal as a
// whole.
bool staff(const std::string& nickname) {
    return nickname.find(shop_settings::staff_nickname_part) != std::string::npos ||
           nickname == shop_settings::staff_nickname;
}

// Writes through to the profile: adopted 1 with grade 0 becomes 100, so a second call changes
// nothing.
void first_grade(ProfileInt& adopted, ProfileInt& grade) {
    if (adopted == 1 && grade == 0) grade = 100;
}

}  // namespace

void DecoParts::count_surfaces() { logo::deco_inte = owned_points_of(deco_score::surface_kinds); }

void DecoParts::count_furniture() { logo::deco_furn = owned_points_of(deco_score::furniture_kinds); }

void DecoParts::count_clothes() { logo::deco_clothes = owned_points_of(deco_score::clothes_kinds); }

void DecoParts::count_skin() {
    first_grade(logo::dog_first, logo::dog_grade);
    first_grade(logo::cat_first, logo::cat_grade);
    logo::deco_skin = logo::dog_grade + logo::cat_grade;
}

int DecoParts::sum_up() {
    const int sum = logo::deco_inte + logo::deco_furn + logo::deco_clothes + logo::deco_skin;
    logo::achievement_num[achievement_deco] = sum;
    return sum;
}

int DecoParts::board_score(int score, const std::string& nickname) { return staff(nickname) ? 0 : score; }
