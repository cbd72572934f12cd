#include "shop/DecoScore.h"

#include "home/SkinDraw.h"
#include "shop/ItemCategory.h"

namespace deco_score {

int points_of(std::span<const char* const> kinds, int (ItemCategory::*points)() const) {
    int sum = 0;
    for (const char* kind : kinds) sum += (ItemCategory::named(kind)->*points)();
    return sum;
}

int most() {
    const auto most_of = [](std::span<const char* const> kinds) {
        return points_of(kinds, &ItemCategory::most_points);
    };
    return most_of(surface_kinds) + most_of(furniture_kinds) + most_of(clothes_kinds) +
           2 * skin_draw::top_grade;
}

}  // namespace deco_score
