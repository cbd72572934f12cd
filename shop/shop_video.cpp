// The cash-item window's rewarded videos: rubies, coins, energy, an energy drink, the lotto and a pet's
// daily mission, four of them limited per day; the daily counters with their badges; the lotto's draw.
#include "core/RewardWords.h"
#include "core/buy_effect.h"
#include "core/in_language.h"
#include "core/logo.h"
#include "core/seams/Ads.h"
#include "core/seams/Missions.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/RoomCalls.h"
#include "shop/VideoOffers.h"
#include "shop/rules/lotto_table.h"
#include "shop/shop.h"

namespace {

// Message numbers for room::show_message: the first when a reward doesn't fit into the bag, the
// second when a video's views for the day are used up.
constexpr int bag_full = 8;
constexpr int limit_reached = 31;

void show_reward(const engine::Sprite& icon, const std::string& text) {
    if (buy_effect::current) buy_effect::current->effect_start(icon, text);
}

}  // namespace

void shop::ask_video(int num) {
    // close_ad reads this number to know which reward to pay, so it must be set before the video
    // starts.
    video_num = num;
    if (video_offers_.limit_reached(num)) {
        room::show_message(limit_reached);
        return;
    }
    Ads::rewarded();
}

// Goes through cash_item like a button press, so logo::ad_type and temp_cash_item are set as for
// the other offers. Any pet but "dog" asks for the cat's video.
void shop::offer_mission_video(std::string_view pet) { cash_item(pet == "dog" ? "dog_video" : "cat_video"); }

void shop::close_ad() {
    using Paid = VideoOffers::Paid;
    // A reward and its view count are one change.
    logo::transaction([&] {
        // pay settles the reward and reports what it was; the cases only show the result. The
        // lotto is the exception: its case opens the window, and the prize is paid later by
        // lotto_ani.
        switch (video_offers_.pay(video_num)) {
            case Paid::rubies:
                show_reward(sp[10],
                            reward_words::amount(VideoOffers::ruby_reward, reward_words::Currency::ruby,
                                                 logo::language, " Ruby"));
                set_video();
                break;
            case Paid::coins:
                show_reward(sp[11],
                            reward_words::amount(VideoOffers::coin_reward, reward_words::Currency::coin,
                                                 logo::language, " Coin"));
                set_video();
                break;
            case Paid::energy:
                room::set_shown(shop_win, false);
                set_video();
                break;
            case Paid::lotto:
                lotto_open();
                break;
            case Paid::mission:
                Missions::refresh_line(video_num == VideoOffers::dog_mission ? "dog" : "cat");
                break;
            case Paid::drink:
                show_reward(sp[0], std::string(in_language("에너지드링크 1개", "", "Energy drink")));
                set_video();
                // The drink lies in the cash-item bag, so the bag has to be redrawn for the new
                // count to appear.
                setting_item();
                break;
            case Paid::bag_full:
                room::show_message(bag_full);
                set_video();
                setting_item();
                break;
            case Paid::nothing:
                break;
        }
    });
}

void shop::set_video() {
    const std::string coins = std::to_string(VideoOffers::coin_reward);
    if (coin_title_txt) {
        // The title is built from the same constant as the reward text, so a changed coin reward
        // shows in both.
        coin_title_txt->text = in_language("코인" + coins + "개", "コインを" + coins + "個", coins + "Coins");
    }
    const VideoOffers::Counters counters = video_offers_.counters();
    // The texts are matched to the labels by position, so counters.texts needs an entry for every
    // label.
    for (size_t k = 0; k < video_num_txt.size(); ++k) {
        if (video_num_txt[k]) video_num_txt[k]->text = counters.texts[k];
    }
    // The first two badges share one condition, an offer still left today; the third follows the
    // energy video alone.
    room::set_shown(notice[0], counters.offers_left);
    room::set_shown(notice[1], counters.offers_left);
    room::set_shown(notice[2], counters.energy_left);
}

// The lotto video's reward: the lotto window, waiting for the player's tap. The view counts once its
// prize is paid.
void shop::lotto_open() {
    room::set_shown(lotto_win, true);
    set_video();
    // Without the tap picture the window still opens, but there is nothing to start the draw with.
    if (!lotto_click) return;
    if (auto* tap_area = lotto_click->game_object().get_component<engine::Button>())
        tap_area->interactable = true;
    // lotto_ani leaves the picture hidden and on its last frame, so both are reset here for the
    // next round.
    lotto_click->sprite = lotto_c_sp[0];
    lotto_click->game_object().set_active(true);
}

engine::Routine shop::lotto_ani() {
    room::play(lotto_sound, "sound", 0.5f);
    // The prize is settled by one roll between 0 and 100 before the animation starts. Picture,
    // sound and payment all use this result, so what the player sees is what gets paid.
    const shop_rules::LottoPrize prize = shop_rules::lotto_prize(engine::game_random().range_float(0, 100));
    if (lotto_img) {
        lotto_img->sprite = lotto_sp[static_cast<size_t>(prize.image)];
        lotto_img->set_native_size();
    }
    // Starts at frame 1 because lotto_open already shows frame 0. With six frames the loop takes 5
    // × 0.1 = 0.5 seconds, and the pause after it makes 0.65 before the prize sound.
    for (size_t frame = 1; frame < lotto_c_sp.size(); ++frame) {
        if (lotto_click) lotto_click->sprite = lotto_c_sp[frame];
        co_await engine::seconds(0.1);
    }
    co_await engine::seconds(0.15);
    room::play(lotto_get);
    if (prize.big) room::play(lotto_get_100, "sound", 0.8f);
    logo::transaction([&] {
        // If the prize can't be paid, the message takes the place of the counter update.
        if (video_offers_.pay_lotto(prize)) {
            set_video();
        } else {
            room::show_message(bag_full);
        }
    });
    engine::log("lotto prize " + std::to_string(prize.image));
    // Only the tap picture goes; the window stays two more seconds so that the prize can be seen.
    if (lotto_click) lotto_click->game_object().set_active(false);
    co_await engine::seconds(2.0);
    room::set_shown(lotto_win, false);
}
