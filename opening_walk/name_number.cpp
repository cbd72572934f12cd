/*
 * Reads only the first run of digits, so "place_3_7" gives 3.
 */
#include "opening_walk/name_number.h"

#include <charconv>

std::optional<int> name_number(std::string_view name) {
    size_t first = name.find_first_of("0123456789");
    if (first == std::string_view::npos) return std::nullopt;
    size_t last = name.find_first_not_of("0123456789", first);
    std::string_view digits =
        name.substr(first, last == std::string_view::npos ? std::string_view::npos : last - first);
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Digits are certain here, so this catches a number too large for an int, which gives none
    // rather than a wrong index.
    if (ec != std::errc()) return std::nullopt;
    return value;
}
