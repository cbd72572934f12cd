/*
 * Applies a race's result to the profile and runs the rewarded offer that follows it. pay_result
 * changes the logo fields inside one transaction and hands back what it paid; upload_win then
 * sends the stored win count to the backend, so it needs the count pay_result has already raised.
 * ResultOffer touches no profile field: it draws an offer, guards it against a second claim and
 * works out the extra coins.
 */
#include "race/RacePayout.h"

#include <algorithm>
#include <cmath>

#include "core/credit_coins.h"
#include "core/logo.h"
#include "core/seams/Account.h"
#include "core/seams/Missions.h"
#include "minigames/frame/game_manager.h"
#include "platform/backend/Client.h"

namespace race {

namespace {

using race_rules::Outcome;

// Needs stay within 0 to 1: a hunger of 0.05 changed by -0.1 ends at 0, not -0.05.
float needs_step(float value, float change) { return std::clamp(value + change, 0.0f, 1.0f); }

// Lists the wins on the race leaderboard with the player's row, once it has one.
void update_wins_board(const nlohmann::json& values) {
    // Reads the row key afresh, so after a failed insert it is still empty and no score is sent.
    backend::Client* client = Account::client();
    const std::string row = logo::sport_rank_indate;
    if (client && !row.empty())
        client->update_my_leaderboard_score(race_settings::wins_board, race_settings::wins_table, row,
                                            values);
}

}  // namespace

// The lambda fills `paid` by reference, so the transaction has to have run it by the time the
// function returns.
Payout pay_result(bool dog, Outcome verdict, const std::string& op_account_nick) {
    const bool won = verdict == Outcome::win;
    Payout paid;
    logo::transaction([&] {
        if (dog) {
            logo::day_dog_sport += 1;
            Missions::count_down("dog", "multi_run");
            logo::hungry = needs_step(logo::hungry, -0.1f);
            logo::energy = needs_step(logo::energy, -0.1f);
            logo::feel = needs_step(logo::feel, 0.05f);
            logo::dirty = needs_step(logo::dirty, -0.08f);
        } else {
            logo::day_cat_sport += 1;
            Missions::count_down("cat", "multi_bak");
            logo::cat_hungry = needs_step(logo::cat_hungry, -0.1f);
            logo::cat_energy = needs_step(logo::cat_energy, -0.1f);
            logo::cat_feel = needs_step(logo::cat_feel, 0.05f);
            logo::cat_dirty = needs_step(logo::cat_dirty, -0.08f);
        }
        // The stored nickname is read once and serves both staff checks below.
        const std::string own_nick = logo::nickcname;
        if (won) {
            logo::sport_num += 1;
            logo::multi_star = race_rules::next_star(logo::multi_star);
            logo::multi_star_rank += 1;
        }
        // A staff win takes the ruby branch and leaves paid.coins at 0; experience is paid in both
        // branches.
        paid.staff = won && (op_account_nick == "GM퀙손" || own_nick == "GM다온");
        if (paid.staff) {
            logo::ruby += race_rules::staff_rubies;
        } else {
            paid.coins = race_rules::coins(logo::level, verdict);
            credit_coins(paid.coins);
        }
        paid.experience = race_rules::experience(logo::exp_num, verdict);
        logo::exp += paid.experience;
        // Comes after the increment above, so such a win ends with a count of 0, and an upload
        // made afterwards sends 0.
        if (won && (own_nick.find("GM퀙손") != std::string::npos || own_nick == "GM다온"))
            logo::sport_num = 0;
    });
    return paid;
}

// A player with a row goes straight to the leaderboard. Otherwise the row is inserted first,
// because the leaderboard call needs the key that the insert returns.
void upload_win() {
    backend::Client* client = Account::client();
    if (!client) return;
    // The count is fixed here and copied into the callback, so the row and the leaderboard get the
    // same number even if another win comes before the answer.
    const nlohmann::json values{{race_settings::wins_column, static_cast<int>(logo::sport_num)}};
    if (!std::string(logo::sport_rank_indate).empty()) return update_wins_board(values);
    // Nothing of the race is kept for the answer.
    client->insert_row(race_settings::wins_table, values).then([values](const backend::Result& made) {
        if (made.is_success()) logo::sport_rank_indate = made.row_in_date();
        update_wins_board(values);
    });
}

// Draws 0 to 9 give the ruby offer. The second draw is made only for a multiplier, so rand_coin
// keeps its earlier value under a ruby offer.
void ResultOffer::draw(engine::Random& random) {
    video_cash = race_rules::ruby_offer(random.range_int(0, 100));
    if (!video_cash) rand_coin = game_manager::multiplier(random.range_int(0, 100));
}

std::string ResultOffer::button_text(const std::string& language) const {
    return game_manager::offer_text(video_cash, rand_coin, language);
}

// The flag is set before the caller pays, so a repeated claim gets false.
bool ResultOffer::claim() {
    if (offer_paid) return false;
    offer_paid = true;
    return true;
}

// The total is rounded before the paid coins are taken off: 350 coins at a multiplier of 2 make
// 700, so 350 are added.
float ResultOffer::extra_coins() const {
    const float total = std::nearbyint(rand_coin * static_cast<float>(coin_num));
    return total - static_cast<float>(coin_num);
}

}  // namespace race
