#pragma once
// The two bags (the food bag, the cash-item bag) take an item into the first slot, in slot order,
// that holds the same id or is empty; a bag with no such slot takes nothing, and neither does a slot
// whose count would pass the largest count a slot can hold.
#include <array>
#include <string>
#include <string_view>

#include "core/BoundedSum.h"

namespace shop_rules {

// The slot an item goes to, or -1 when the bag has none for it.
template <size_t N>
int bag_slot_for(const std::array<std::string, N>& ids, std::string_view id) {
    for (size_t i = 0; i < N; ++i) {
        if (ids[i] == id || ids[i].empty()) return static_cast<int>(i);
    }
    return -1;
}

// Puts `count` of `id` into the bag; false (and no change) when no slot takes it.
template <size_t N>
bool put_in_bag(std::array<std::string, N>& ids, std::array<int, N>& counts, std::string_view id, int count) {
    int slot = bag_slot_for(ids, id);
    if (slot < 0) return false;
    const auto i = static_cast<size_t>(slot);
    if (!ids[i].empty() && !takes_more(counts[i], count)) return false;
    if (ids[i].empty()) {
        ids[i] = std::string(id);
        counts[i] = 0;
    }
    counts[i] += count;
    return true;
}

}  // namespace shop_rules
