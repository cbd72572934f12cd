#include "core/item_number.h"

namespace {
// Far above every catalog count, and far below the largest int.
constexpr int largest_index = 1'000'000;
}  // namespace

int item_number(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        value = value * 10 + (c - '0');
        if (value > largest_index) return -1;
    }
    return value;
}
