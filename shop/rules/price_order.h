#pragma once
// The order in which a tab shows its rows: by price, cheapest first, by a selection sort that takes at
// each position the first of the cheapest rows left and swaps it there (so rows of equal price need not
// keep their catalog order). Row numbers stay what they are; only the display order changes.
#include <cstdint>
#include <span>
#include <vector>

namespace shop_rules {

// Rows 0 to n-1 with their prices.
std::vector<int> price_order(std::span<const int32_t> prices);
// The toy tab's interleaved rows: row 2k toy k, row 2k + 1 the second toy kind's k; each kind is
// ordered among itself, and the two stay interleaved.
std::vector<int> interleaved_price_order(std::span<const int32_t> even_prices,
                                         std::span<const int32_t> odd_prices);

}  // namespace shop_rules
