/*
 * Decides when the attendance card may be stamped, what a field pays and where a won item goes in
 * a bag. prize only describes the reward, with its kind, item, amount, icon and text; put_in_bag
 * changes the arrays it is given.
 */
#include "account/AttendanceRules.h"

#include "core/BoundedSum.h"
#include "core/RewardWords.h"
#include "core/in_language.h"
#include "engine/core/DateTime.h"

namespace attendance {

bool due(const std::string& last_stamp, const std::string& now) {
    if (last_stamp.empty()) return true;
    const auto stamped = engine::DateTime::parse(last_stamp);
    const auto today = engine::DateTime::parse(now);
    // Only the dates count, compared as text, so a later hour of the same day is not due. A stamp
    // or clock text that does not parse gives false.
    return stamped && today && today->date_text() > stamped->date_text();
}

Prize prize(int n, int times, const std::string& language, const std::string& food_name,
            const std::string& treat_name) {
    const std::string a = std::to_string(times);
    auto words = [&language](std::string_view korean, std::string_view english) {
        return std::string(for_language(language, korean, "", english));
    };
    using reward_words::Currency;
    auto coins = [&](const char* unit) {
        return Prize{Goes::coin, "", 500 * times, 0,
                     reward_words::amount(500 * times, Currency::coin, language, unit)};
    };
    // Fields 2, 5 and 10 have no case of their own and end in default, which pays coins. With
    // times 2, field 3 pays 4 of "food_7" and field 9 pays 200 rubies.
    switch (n) {
        case 0:
            return coins("coin");
        case 1:
        case 6:
            return {Goes::cash_bag, "expx2", times, 1, "expx2 x" + a};
        case 3:
            return {Goes::food_bag, "food_7", 2 * times, 2, food_name + "x" + std::to_string(2 * times)};
        case 4:
            return {Goes::food_bag, "biscuit_11", 3 * times, 3, treat_name + "x" + std::to_string(3 * times)};
        case 7:
            return {Goes::cash_bag, "feel", times, 4, words("고급하트병 x", "luxury\nheart potion x") + a};
        case 8:
            return {Goes::cash_bag, "energy", times, 5, words("에너지드링크 x", "Energy drink x") + a};
        case 9:
            return {Goes::ruby, "", 100 * times, 6,
                    reward_words::amount(100 * times, Currency::ruby, language, " Ruby")};
        default:
            return coins(" coin");
    }
}

bool put_in_bag(std::span<std::string> ids, std::span<int> counts, const std::string& item, int count) {
    // The shorter of the two spans sets the number of slots.
    for (size_t k = 0; k < ids.size() && k < counts.size(); ++k) {
        if (ids[k] == item) {
            // When takes_more refuses the sum, the bag stays as it was and no later slot is tried.
            if (!takes_more(counts[k], count)) return false;
            counts[k] += count;
            return true;
        }
        if (ids[k].empty()) {
            ids[k] = item;
            counts[k] = count;
            return true;
        }
    }
    return false;
}

}  // namespace attendance
