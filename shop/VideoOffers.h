#pragma once
// VideoOffers: the cash-item window's rewarded videos and what each pays once watched. Four have a limit
// a game day: 15 rubies (12 views), 1000 coins (10), the lotto draw (5), and energy for the adopted pets
// or an energy drink (2 between them); a pet's daily mission started again has none. The shop asks for
// the video, shows the reward and the counters; a reward and its view count are one change, which the
// shop's reward handler wraps around pay().
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shop/rules/lotto_table.h"

class VideoOffers {
  public:
    // The offers by their number, as the shop's video_num holds them (4 is none).
    enum Offer : int {
        rubies = 0,
        coins = 1,
        energy = 2,
        lotto = 3,
        dog_mission = 5,
        cat_mission = 6,
        energy_drink = 7
    };
    // The offer a button of the cash-item window asks for by its name ("video", "lotto", "dog_video",
    // ...); none for another name.
    static std::optional<int> offer_named(std::string_view button);

    static constexpr int ruby_reward = 15;
    static constexpr int coin_reward = 1000;

    // The day's views of an offer have reached its limit: the video is not offered.
    bool limit_reached(int offer) const;

    // What a watched video paid. The lotto pays once its draw is tapped (pay_lotto); a drink the
    // cash-item bag has no slot for is neither given nor counted.
    enum class Paid { rubies, coins, energy, lotto, mission, drink, bag_full, nothing };
    Paid pay(int offer);
    // The lotto's prize, and its view counted; false, with nothing counted, when a potion prize finds the
    // bag full.
    bool pay_lotto(const shop_rules::LottoPrize& prize);

    // The counters the window shows ("views/limit" of the lotto, rubies, coins and energy), and whether
    // the badges of the first three and of the energy offers show: while a view of them is left.
    struct Counters {
        std::array<std::string, 4> texts;
        bool offers_left = false;
        bool energy_left = false;
    };
    Counters counters() const;

  private:
    void count_view(int offer);
};
