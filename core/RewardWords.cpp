/*
 * Builds a reward's amount by putting the count before a unit chosen by currency and language.
 */
#include "core/RewardWords.h"

#include "core/in_language.h"

namespace reward_words {

std::string amount(long long count, Currency currency, const std::string& language,
                   const std::string& english_unit) {
    const bool coin = currency == Currency::coin;
    // Spacing belongs to the unit: 500 coins give "500 코인" but "500コイン".
    return std::to_string(count) + std::string(for_language(language, coin ? " 코인" : " 루비",
                                                            coin ? "コイン" : "ルビー", english_unit));
}

}  // namespace reward_words
