#pragma once
// How the catalog documents write their values. The same text reads the same
// on every device: numbers never go through the C or C++ locale.
//
// - whole:   decimal digits with an optional sign, a 32-bit signed value;
// - decimal: a float with "." as the decimal point (an exponent is allowed),
//            finite;
// - flag:    "true" or "false" in any letter case.
// Surrounding white space is ignored by all three; anything else is refused.
#include <cstdint>
#include <optional>
#include <string_view>

namespace catalog_values {

std::optional<int32_t> parse_whole(std::string_view text);
std::optional<float> parse_decimal(std::string_view text);
std::optional<bool> parse_flag(std::string_view text);

}  // namespace catalog_values
