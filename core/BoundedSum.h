#pragma once
// Sums into stored counts and balances. A stored whole number is 32 bits and may already stand at its
// top (a profile edited by hand, a record loaded from the cloud, a long run of rewards): a sum stops at
// the top (or the bottom) instead of wrapping round, and a bag that would pass it takes nothing.
#include <algorithm>
#include <cstdint>
#include <limits>

inline constexpr int32_t bounded_sum(int64_t value, int64_t amount) {
    constexpr int64_t low = std::numeric_limits<int32_t>::min();
    constexpr int64_t high = std::numeric_limits<int32_t>::max();
    // Past a quarter of the 64-bit range an amount moves any 32-bit value beyond the bounds all the same,
    // and within it the sum cannot overflow.
    constexpr int64_t reach = std::numeric_limits<int64_t>::max() / 4;
    return static_cast<int32_t>(
        std::clamp(std::clamp(value, low, high) + std::clamp(amount, -reach, reach), low, high));
}

// For a count the game keeps in a list (the bags, the achievement counters).
inline constexpr void add_bounded(int& count, int64_t amount) { count = bounded_sum(count, amount); }

// Whether count can take amount more without passing the top.
inline constexpr bool takes_more(int count, int64_t amount) {
    return amount <= 0 || amount <= std::numeric_limits<int32_t>::max() - static_cast<int64_t>(count);
}
