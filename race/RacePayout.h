#pragma once
// What a race's result changes in the profile, and the rewarded offer that follows it.
//
// pay_result writes it all in one transaction: the pet's race count of the day and its mission, its
// needs (hungrier, more tired, happier, dirtier), the wins and stars of a win, the coins of the household
// level (a win against or as the staff pays 50 rubies instead) and the experience. A win's count then
// goes to the race leaderboard (upload_win), whose answer may come after the race scene is gone.
#include <string>

#include "engine/core/Random.h"
#include "race/RaceRules.h"

namespace race {

struct Payout {
    bool staff = false;  // paid in rubies, with no offer after it
    int coins = 0;
    int experience = 0;
};

Payout pay_result(bool dog, race_rules::Outcome verdict, const std::string& op_account_nick);
void upload_win();

// The offer after a result: one race in ten offers 25 rubies, the others a multiplier of the coins the
// race paid. It pays once, and only after a result.
class ResultOffer {
  public:
    bool video_cash = false;  // the ruby offer
    float rand_coin = 2;
    int coin_num = 0;  // the coins the result paid, which the multiplier multiplies
    bool offer_paid = false;

    void draw(engine::Random& random);
    std::string button_text(const std::string& language) const;
    // True the first time it is claimed.
    bool claim();
    // The coins the multiplier adds to those paid.
    float extra_coins() const;
};

}  // namespace race
