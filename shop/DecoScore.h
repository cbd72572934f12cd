#pragma once
// What the decoration score adds up: the item kinds of each of its stored parts (room surfaces,
// furniture, clothes; the fourth part is the two pets' grades), and the highest score the loaded
// catalog lets a player reach, which a server takes as the most its decoration board accepts.
#include <array>
#include <optional>
#include <span>

struct ItemCategory;

namespace deco_score {

inline constexpr std::array<const char*, 3> surface_kinds{"wall", "floor", "carpet"};
inline constexpr std::array<const char*, 8> furniture_kinds{"bowl", "cousion",   "cat_cousion", "toy",
                                                            "bbok", "scratcher", "toilet",      "cat_toilet"};
inline constexpr std::array<const char*, 6> clothes_kinds{"clothes",     "neck",     "hat",
                                                          "cat_clothes", "cat_neck", "cat_hat"};

// What the kinds' items add up to, by one of ItemCategory's sums (owned_points or most_points).
int points_of(std::span<const char* const> kinds, int (ItemCategory::*points)() const);

// Every item worth something owned and both pets at the top grade; read after the catalog is loaded.
int most();

// Loads the item catalog of the asset folder and gives its most(), which a backend service (served or
// the game's own) takes as the most its decoration board accepts; nothing when an item document is
// missing, so that the board keeps its rule rather than refuse rooms it cannot judge.
std::optional<int> most_of_the_asset_catalog();

}  // namespace deco_score
