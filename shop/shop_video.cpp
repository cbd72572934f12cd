// The cash-item window's rewarded videos: rubies, coins, energy, an energy drink, the lotto and a pet's
// daily mission, four of them limited per day; the daily counters with their badges; the lotto's draw.
#include <algorithm>

#include "core/RewardWords.h"
#include "core/buy_effect.h"
#include "core/credit_coins.h"
#include "core/in_language.h"
#include "core/logo.h"
#include "core/seams/Ads.h"
#include "core/seams/Missions.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/RoomCalls.h"
#include "shop/rules/bag_slots.h"
#include "shop/rules/lotto_table.h"
#include "shop/shop.h"

namespace {

struct VideoOffer {
    int num;
    ProfileInt* views;  // the day's views; none for an offer without a limit
    int limit;
};

VideoOffer offer(int num) {
    switch (num) {
        case 0:
            return {0, &logo::oneday_video, 12};
        case 1:
            return {1, &logo::oneday_video_c, 10};
        case 2:
            return {2, &logo::oneday_video_e, 2};
        case 3:
            return {3, &logo::oneday_video_l, 5};
        case 7:
            return {7, &logo::oneday_video_e, 2};
        default:
            return {num, nullptr, 0};
    }
}

constexpr int bag_full = 8;
constexpr int limit_reached = 31;
constexpr int ruby_offer = 15;
constexpr int coin_offer = 1000;

void show_reward(const engine::Sprite& icon, const std::string& text) {
    if (buy_effect::current) buy_effect::current->effect_start(icon, text);
}

void raise_energy(ProfileFloat& energy, float by) { energy = std::min(1.0f, energy + by); }

}  // namespace

void shop::ask_video(int num) {
    video_num = num;
    const VideoOffer asked = offer(num);
    if (asked.views && *asked.views >= asked.limit) {
        room::show_message(limit_reached);
        return;
    }
    Ads::rewarded();
}

void shop::count_view(int num) {
    if (ProfileInt* views = offer(num).views) *views += 1;
}

void shop::close_ad() {
    // A reward and its view count are one change.
    logo::transaction([&] {
        switch (video_num) {
            case 0:
                logo::ruby += ruby_offer;
                show_reward(sp[10], reward_words::amount(ruby_offer, reward_words::Currency::ruby,
                                                         logo::language, " Ruby"));
                count_view(0);
                set_video();
                break;
            case 1:
                credit_coins(coin_offer);
                show_reward(sp[11], reward_words::amount(coin_offer, reward_words::Currency::coin,
                                                         logo::language, " Coin"));
                count_view(1);
                set_video();
                break;
            case 2: {
                count_view(2);
                const bool dog = logo::dog_first == 1, cat = logo::cat_first == 1;
                if (dog && cat) {
                    raise_energy(logo::energy, 0.15f);
                    raise_energy(logo::cat_energy, 0.15f);
                } else if (dog) {
                    raise_energy(logo::energy, 0.2f);
                } else {
                    raise_energy(logo::cat_energy, 0.2f);
                }
                room::set_shown(shop_win, false);
                set_video();
                break;
            }
            case 3:
                lotto_open();
                break;
            case 5:
                Missions::dog_mission_num = 0;
                Missions::refresh_line("dog");
                break;
            case 6:
                Missions::cat_mission_num = 0;
                Missions::refresh_line("cat");
                break;
            case 7:
                if (give_potion("energy")) {
                    count_view(7);
                    show_reward(sp[0], std::string(in_language("에너지드링크 1개", "", "Energy drink")));
                }
                set_video();
                setting_item();
                break;
            default:
                break;
        }
    });
}

// One potion into the cash-item bag; a full bag takes none and says so.
bool shop::give_potion(const std::string& id) {
    if (!shop_rules::put_in_bag(logo::pocket_cash, logo::pocket_cash_num, id, 1)) {
        room::show_message(bag_full);
        return false;
    }
    logo::pocket_cash_set();
    return true;
}

void shop::set_video() {
    const std::string coins = std::to_string(coin_offer);
    if (coin_title_txt) {
        coin_title_txt->text = in_language("코인" + coins + "개", "コインを" + coins + "個", coins + "Coins");
    }
    const int lotto = logo::oneday_video_l, rubies = logo::oneday_video, coin_views = logo::oneday_video_c,
              energy = logo::oneday_video_e;
    const std::array<std::string, 4> counts{std::to_string(lotto) + "/5", std::to_string(rubies) + "/12",
                                            std::to_string(coin_views) + "/10",
                                            std::to_string(energy) + "/2"};
    for (size_t k = 0; k < video_num_txt.size(); ++k) {
        if (video_num_txt[k]) video_num_txt[k]->text = counts[k];
    }
    const bool offers_left = lotto + rubies + coin_views < 5 + 12 + 10;
    room::set_shown(notice[0], offers_left);
    room::set_shown(notice[1], offers_left);
    room::set_shown(notice[2], energy < 2);
}

// The lotto video's reward: the lotto window, waiting for the player's tap. The view counts once its
// prize is paid.
void shop::lotto_open() {
    room::set_shown(lotto_win, true);
    set_video();
    if (!lotto_click) return;
    if (auto* tap_area = lotto_click->game_object().get_component<engine::Button>())
        tap_area->interactable = true;
    lotto_click->sprite = lotto_c_sp[0];
    lotto_click->game_object().set_active(true);
}

engine::Routine shop::lotto_ani() {
    room::play(lotto_sound, "sound", 0.5f);
    const shop_rules::LottoPrize prize = shop_rules::lotto_prize(engine::game_random().range_float(0, 100));
    if (lotto_img) {
        lotto_img->sprite = lotto_sp[static_cast<size_t>(prize.image)];
        lotto_img->set_native_size();
    }
    for (size_t frame = 1; frame < lotto_c_sp.size(); ++frame) {
        if (lotto_click) lotto_click->sprite = lotto_c_sp[frame];
        co_await engine::seconds(0.1);
    }
    co_await engine::seconds(0.15);
    room::play(lotto_get);
    if (prize.big) room::play(lotto_get_100, "sound", 0.8f);
    logo::transaction([&] {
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
        if (paid) {
            count_view(3);
            set_video();
        }
    });
    engine::log("lotto prize " + std::to_string(prize.image));
    if (lotto_click) lotto_click->game_object().set_active(false);
    co_await engine::seconds(2.0);
    room::set_shown(lotto_win, false);
}
