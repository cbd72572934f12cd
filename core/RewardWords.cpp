#include "core/RewardWords.h"

namespace reward_words {

std::string amount(long long count, Currency currency, const std::string& language,
                   const std::string& english_unit) {
    const bool coin = currency == Currency::coin;
    const char* unit = language == "Korean"     ? (coin ? " 코인" : " 루비")
                       : language == "Japanese" ? (coin ? "コイン" : "ルビー")
                                                : nullptr;
    return std::to_string(count) + (unit ? std::string(unit) : english_unit);
}

}  // namespace reward_words
