/*
 * Sorts row numbers by price and leaves the prices themselves untouched. The interleaved form
 * sorts each kind separately, then turns its indices into shared row numbers.
 */
#include "shop/rules/price_order.h"

#include <utility>

namespace shop_rules {

namespace {

// Sorts the row numbers of `rows` by price(row), in place.
template <class Price>
void selection_sort(std::vector<int>& rows, Price price) {
    // Written as k + 1 < size because size - 1 would wrap around for an empty list.
    for (size_t k = 0; k + 1 < rows.size(); ++k) {
        size_t lowest = k;
        for (size_t j = k + 1; j < rows.size(); ++j) {
            if (price(rows[j]) < price(rows[lowest])) lowest = j;
        }
        // The swap can reorder equal prices: 5, 5, 3 gives rows 2, 1, 0.
        std::swap(rows[k], rows[lowest]);
    }
}

}  // namespace

std::vector<int> price_order(std::span<const int32_t> prices) {
    std::vector<int> rows;
    for (size_t i = 0; i < prices.size(); ++i) rows.push_back(static_cast<int>(i));
    selection_sort(rows, [&](int row) { return prices[static_cast<size_t>(row)]; });
    return rows;
}

std::vector<int> interleaved_price_order(std::span<const int32_t> even_prices,
                                         std::span<const int32_t> odd_prices) {
    std::vector<int> even = price_order(even_prices), odd = price_order(odd_prices);
    std::vector<int> rows;
    // Runs to the end of the longer list; once the shorter is used up, the other's rows follow one
    // another. Index 3 becomes row 6 in the even list and row 7 in the odd one.
    for (size_t k = 0; k < even.size() || k < odd.size(); ++k) {
        if (k < even.size()) rows.push_back(even[k] * 2);
        if (k < odd.size()) rows.push_back(odd[k] * 2 + 1);
    }
    return rows;
}

}  // namespace shop_rules
