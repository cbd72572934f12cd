#pragma once
// Whole numbers read from text that comes from outside the program (stored settings, command lines,
// files): decimal digits with an optional leading "-", the whole text, within [min, max]. Anything
// else, a value out of that range included, gives nothing; nothing throws or overflows.
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {

std::optional<int64_t> parse_whole_number(std::string_view text,
                                          int64_t min = std::numeric_limits<int64_t>::min(),
                                          int64_t max = std::numeric_limits<int64_t>::max());

}  // namespace engine
