/*
 * Adds up item points over lists of kind names, either of what is owned or of the highest score
 * the loaded catalog allows.
 */
#include "shop/DecoScore.h"

#include <string>

#include "core/File_Load.h"
#include "home/SkinDraw.h"
#include "shop/ItemCategory.h"

namespace deco_score {

// The member pointer chooses the sum taken of each category. A kind must be one that named()
// knows, because the result is dereferenced here.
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

std::optional<int> most_of_the_asset_catalog() {
    const CatalogDocuments catalog = CatalogDocuments::from_assets();
    for (const std::string* document : {&catalog.interior_xml, &catalog.cat_interior_xml, &catalog.house_xml,
                                        &catalog.clothes_xml, &catalog.cat_clothes_xml}) {
        // Tested before the load, so an incomplete catalog replaces nothing.
        if (document->empty()) return std::nullopt;
    }
    // The scenes load it again in the player's language: the points are the same in every one.
    File_Load::load(catalog, "English");
    return most();
}

}  // namespace deco_score
