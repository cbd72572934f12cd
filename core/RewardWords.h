#pragma once
// A reward popup's amount of coins or rubies in the player's language. Korean and Japanese name the
// currency in their own words; every other language reads the English text its caller gives, which
// keeps each popup's own spelling ("500coin", "50Ruby", "100 Ruby").
#include <string>

namespace reward_words {

enum class Currency { coin, ruby };

std::string amount(long long count, Currency currency, const std::string& language,
                   const std::string& english_unit);

}  // namespace reward_words
