// Earned coins reach the balance and the coins-earned achievement together, and neither wraps round.
#include "core/credit_coins.h"

#include <limits>
#include <string>

#include "core/EncryptedPlayerPrefs.h"
#include "tests/core/profile_fixture.h"

namespace {

constexpr int top = std::numeric_limits<int>::max();

struct Credit {
    const char* name;
    int balance, earned;
    int64_t coins;
    int balance_after, earned_after;
};

class CreditCoinsTest : public ProfileTest {};

TEST_F(CreditCoinsTest, AddsToTheBalanceAndTheAchievementEachStoppingAtItsTop) {
    for (const Credit& c : {
             Credit{"a game's result", 3000, 3000, 250, 3250, 3250},
             Credit{"a balance at its top", top, 10, 500, top, 510},
             Credit{"a count at its top", 10, top, 500, 510, top},
             Credit{"more than 32 bits hold", 0, 0, int64_t{1} << 40, top, top},
         }) {
        logo::coin = c.balance;
        logo::achievement_num[1] = c.earned;
        logo::achievement_set();
        credit_coins(c.coins);
        EXPECT_EQ(logo::coin, c.balance_after) << c.name;
        EXPECT_EQ(logo::achievement_num[1], c.earned_after) << c.name;
        // The count is stored, not only changed in memory: the list's second element.
        const std::string stored = EncryptedPlayerPrefs::GetString("achievement_num");
        const size_t from = stored.find(',') + 1;
        EXPECT_EQ(stored.substr(from, stored.find(',', from) - from), std::to_string(c.earned_after))
            << c.name;
    }
}

}  // namespace
