// Counters group their digits by thousands; the sign stays outside the groups.
#include "core/grouped_digits.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

// LLONG_MIN has no positive counterpart in a long long, so code that negates the value before
// grouping would overflow. The values -123 and -123456 catch a comma placed straight after the
// sign, as in "-,123".
TEST(GroupedDigits, GroupsThousandsWithTheSignOutside) {
    const std::vector<std::pair<long long, std::string>> cases{
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {4500, "4,500"},
        {120000, "120,000"},
        {1234567, "1,234,567"},
        {-7, "-7"},
        {-123, "-123"},
        {-4500, "-4,500"},
        {-123456, "-123,456"},
        {LLONG_MAX, "9,223,372,036,854,775,807"},
        {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(grouped_digits(value), text) << value;
}
