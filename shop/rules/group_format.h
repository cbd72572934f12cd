#pragma once
// Prices as the shop prints them: digits in groups of three with the group separator, no decimals,
// and nothing at all for 0 (so a free item's label is written " 0" by its caller).
#include <string>

namespace shop_rules {

std::string group_format(long long value);

}  // namespace shop_rules
