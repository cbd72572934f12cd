#pragma once
// How many items each catalog holds. The profile's item state lists and achievement lists have one
// element per catalog row, so their sizes are fixed here; the catalog loader checks its documents
// against the same numbers.
#include <cstddef>

namespace catalog {

inline constexpr std::size_t wall_num = 59;
inline constexpr std::size_t floor_num = 31;
inline constexpr std::size_t carpet_num = 41;
inline constexpr std::size_t bowl_amount = 41;
// Dog cushions and cat towers.
inline constexpr std::size_t cousion_amount = 46;
// Ball toys, squeaky toys and scratchers.
inline constexpr std::size_t toys_num = 20;
// Dog and cat toilets.
inline constexpr std::size_t toilet_amount = 37;
// The wardrobe, the same counts for both pets.
inline constexpr std::size_t clothes_num = 33;
inline constexpr std::size_t neck_num = 18;
inline constexpr std::size_t hat_num = 21;
inline constexpr std::size_t cat_clothes_num = 33;
inline constexpr std::size_t cat_neck_num = 18;
inline constexpr std::size_t cat_hat_num = 21;
inline constexpr std::size_t achievement_num = 14;
inline constexpr std::size_t biscuit_total_num = 14;
inline constexpr std::size_t petfood_num = 12;
// Rows of the experience table.
inline constexpr std::size_t level_num = 45;

}  // namespace catalog
