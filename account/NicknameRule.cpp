/*
 * Checks a nickname's bytes and returns the first reason to refuse it, the spaces before the staff
 * letters.
 */
#include "account/NicknameRule.h"

#include <cctype>

namespace nickname_rule {

namespace {

// The cast is needed because std::isspace is undefined for negative values, which bytes of
// non-English text can be.
bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

int refusal(const std::string& text) {
    if (text.empty() || is_space(text.front()) || is_space(text.back())) return refused_spaces;
    // Finds the pair inside words too: "sigma" is refused.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if ((text[i] == 'G' || text[i] == 'g') && (text[i + 1] == 'M' || text[i + 1] == 'm'))
            return refused_staff;
    }
    return 0;
}

std::string country_of(const std::string& language) {
    if (language == "Korean") return "SouthKorea";
    if (language == "Thai") return "Thailand";
    if (language == "Japanese") return "Japan";
    return "UnitedStates";
}

}  // namespace nickname_rule
