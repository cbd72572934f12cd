/*
 * Maps a button to an offer number, checks the day's limit and pays the reward. limit_of() ties
 * each offer to its profile counter, and both limit_reached() and count_view() go through it, so
 * they agree on which counter an offer uses. pay() does not test the limit itself; limit_reached()
 * has to be asked beforehand. The lotto takes two steps: pay() only answers Paid::lotto, and
 * pay_lotto() later gives the prize and counts the view.
 */
#include "shop/VideoOffers.h"

#include <algorithm>

#include "core/credit_coins.h"
#include "core/logo.h"
#include "core/seams/Missions.h"
#include "shop/rules/bag_slots.h"

namespace {

struct Limit {
    ProfileInt* views;  // the day's views; none for an offer without a limit
    int most;
};

Limit limit_of(int offer) {
    switch (offer) {
        case VideoOffers::rubies:
            return {&logo::oneday_video, 12};
        case VideoOffers::coins:
            return {&logo::oneday_video_c, 10};
        case VideoOffers::energy:
        // Both energy offers use one counter, so one lift and one drink together use up the day's
        // 2.
        case VideoOffers::energy_drink:
            return {&logo::oneday_video_e, 2};
        case VideoOffers::lotto:
            return {&logo::oneday_video_l, 5};
        default:
            return {nullptr, 0};
    }
}

// Energy is full at 1: 0.95 raised by 0.2 stops at 1.0.
void raise_energy(ProfileFloat& energy, float by) { energy = std::min(1.0f, energy + by); }

// One potion into the cash-item bag; a full bag takes none.
bool give_potion(const std::string& id) {
    // Returns before pocket_cash_set() when the bag took nothing, so that call follows only a real
    // change.
    if (!shop_rules::put_in_bag(logo::pocket_cash, logo::pocket_cash_num, id, 1)) return false;
    logo::pocket_cash_set();
    return true;
}

}  // namespace

std::optional<int> VideoOffers::offer_named(std::string_view button) {
    struct Named {
        std::string_view button;
        int offer;
    };
    static constexpr Named buttons[] = {{"video", rubies},
                                        {"video1", coins},
                                        {"video2", energy},
                                        {"lotto", lotto},
                                        {"dog_video", dog_mission},
                                        {"cat_video", cat_mission},
                                        {"energy_video", energy_drink}};
    // The whole name has to match, so "dog_video" is not taken for "video".
    for (const Named& named : buttons) {
        if (named.button == button) return named.offer;
    }
    return std::nullopt;
}

bool VideoOffers::limit_reached(int offer) const {
    const Limit limit = limit_of(offer);
    // A null counter means no limit and must be tested before it is read. With a limit of 12, a
    // count of 11 still allows a video and 12 does not.
    return limit.views && *limit.views >= limit.most;
}

void VideoOffers::count_view(int offer) {
    // The pet missions have no counter, so nothing is counted for them.
    if (ProfileInt* views = limit_of(offer).views) *views += 1;
}

VideoOffers::Paid VideoOffers::pay(int offer) {
    switch (offer) {
        case rubies:
            logo::ruby += ruby_reward;
            count_view(rubies);
            return Paid::rubies;
        case coins:
            credit_coins(coin_reward);
            count_view(coins);
            return Paid::coins;
        case energy: {
            count_view(energy);
            // Both pets share the lift; a pet alone takes more of it.
            const bool dog = logo::dog_first == 1, cat = logo::cat_first == 1;
            if (dog && cat) {
                raise_energy(logo::energy, 0.15f);
                raise_energy(logo::cat_energy, 0.15f);
            } else if (dog) {
                raise_energy(logo::energy, 0.2f);
            } else {
                raise_energy(logo::cat_energy, 0.2f);
            }
            return Paid::energy;
        }
        case lotto:
            return Paid::lotto;
        case dog_mission:
            Missions::dog_mission_num = 0;
            return Paid::mission;
        case cat_mission:
            Missions::cat_mission_num = 0;
            return Paid::mission;
        case energy_drink:
            // The bag is tried before the view is counted, so a full bag does not use up one of
            // the day's views.
            if (!give_potion("energy")) return Paid::bag_full;
            count_view(energy_drink);
            return Paid::drink;
        default:
            return Paid::nothing;
    }
}

bool VideoOffers::pay_lotto(const shop_rules::LottoPrize& prize) {
    // Only a potion can fail to be paid; coins and rubies have no slot to find.
    bool paid = true;
    switch (prize.kind) {
        case shop_rules::LottoPrize::Kind::coins:
            logo::coin += prize.amount;
            break;
        case shop_rules::LottoPrize::Kind::rubies:
            logo::ruby += prize.amount;
            break;
        case shop_rules::LottoPrize::Kind::potion:
            paid = give_potion(prize.potion);
            break;
    }
    // Counting comes last because it depends on whether the prize was given.
    if (paid) count_view(lotto);
    return paid;
}

VideoOffers::Counters VideoOffers::counters() const {
    const int lotto_views = logo::oneday_video_l, ruby_views = logo::oneday_video,
              coin_views = logo::oneday_video_c, energy_views = logo::oneday_video_e;
    Counters shown;
    // These limits repeat the numbers in limit_of() and have to change together with them, or the
    // window shows a limit other than the one applied.
    shown.texts = {std::to_string(lotto_views) + "/5", std::to_string(ruby_views) + "/12",
                   std::to_string(coin_views) + "/10", std::to_string(energy_views) + "/2"};
    // A total below 27 means at least one of the three is below its own limit: 5 lotto, 12 ruby
    // and 9 coin views make 26, which leaves one coin view.
    shown.offers_left = lotto_views + ruby_views + coin_views < 5 + 12 + 10;
    shown.energy_left = energy_views < 2;
    return shown;
}
