/*
 * Formats a price through grouped_digits(), catching zero first because it prints as empty text.
 */
#include "shop/rules/group_format.h"

#include "core/grouped_digits.h"

namespace shop_rules {

std::string group_format(long long value) { return value == 0 ? "" : grouped_digits(value); }

}  // namespace shop_rules
