/*
 * Groups a number's digits by counting how many are still to come.
 */
#include "opening_walk/balance_text.h"

#include <cstdlib>

std::string balance_text(int balance) {
    // Widened first because the lowest int has no positive counterpart in int.
    std::string digits = std::to_string(std::llabs(static_cast<long long>(balance)));
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // For 1234 the comma falls at i = 1, with three digits left.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return balance < 0 ? "-" + grouped : grouped;
}
