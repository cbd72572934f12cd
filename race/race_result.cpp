// The end of a race as the player sees it: the result window, its sounds and the rewarded offer.
#include <cmath>

#include "core/SceneKit.h"
#include "core/credit_coins.h"
#include "core/logo.h"
#include "core/network.h"
#include "core/seams/Ads.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/frame/result_effects.h"
#include "race/race_controller.h"

void race_controller::game_over(Outcome verdict) {
    // The clock, the service's result, a lost connection and the leave button can all arrive here
    // for one race. This check keeps the payout and the win count to one time.
    if (outcome) return;
    outcome = verdict;
    const bool won = verdict == Outcome::win;
    over_win->set_active(true);
    // This also stops a clock or computer opponent that is still running, since both routines look
    // at my_status.
    my_status = false;
    lock_taps();

    // The offer is drawn before its button text is read, as the text depends on what was drawn.
    offer_.draw(engine::game_random());
    btn_txt->text = offer_.button_text(logo::language);
    video->set_active(true);
    coin_plus->text = race_rules::level_bonus_text(logo::level);

    const race::Payout paid = race::pay_result(dog(), verdict, link_.op_account_nick);
    if (!won) {
        star_txt->text = std::to_string(static_cast<int>(logo::multi_star_rank));
        if (star_row) star_row->set_active(true);
    }
    over_status_img[0]->set_active(won);
    over_status_img[1]->set_active(!won);
    if (paid.staff) {
        // Staff are shown a fixed ruby amount and get no video offer, so coin_num is not set for
        // them.
        video->set_active(false);
        coin_text->text = std::to_string(race_rules::staff_rubies);
        coin_img->sprite = coin_sp[1];
    } else {
        coin_img->sprite = coin_sp[0];
        // coin_ani needs this amount later as the base of its final number.
        offer_.coin_num = paid.coins;
        coin_text->text = std::to_string(paid.coins);
    }
    exp_text->text = std::to_string(paid.experience);
    play(won ? "win_sound" : "lose_sound", 1.0f);
    if (won) race::upload_win();

    logo::game_play_num += 1;
    if (logo::game_play_num >= 3) Ads::interstitial();
}

void race_controller::video_on() {
    video->set_active(false);
    // An unlimited skip pays at once, a ticket opens the window that asks about using it, and only
    // without either is the network checked for a real video.
    if (logo::video_skip) {
        close_ad();
    } else if (logo::ad_skip > 0) {
        ad_skip_win->set_active(true);
    } else if (network::check()) {
        show_ad();
    }
}

void race_controller::show_ad() {
    ad_skip_win->set_active(false);
    // The reward comes back through the callback that start registered in Ads::rewards, which
    // calls close_ad.
    Ads::watch_video();
}

void race_controller::use_ad_skip() {
    ad_skip_win->set_active(false);
    logo::ad_skip -= 1;
    Ads::pay_reward();
}

void race_controller::close_ad_skip() { ad_skip_win->set_active(false); }

void race_controller::close_ad() {
    // The outcome is tested first, so a call before the race has ended does not use up the claim.
    if (!outcome || !offer_.claim()) return;
    if (!offer_.video_cash) {
        start_routine(coin_ani(offer_.extra_coins()));
        return;
    }
    play("ruby_get");
    if (coin_plus_layer) result_effects::ruby_rise(*coin_plus_layer, video->position(), "race");
    logo::ruby += race_rules::ruby_offer_rubies;
}

engine::Routine race_controller::coin_ani(float extra) {
    // The coins are credited before the count starts, so leaving during the animation loses none.
    // The cast drops a fraction: 12.5 credits 12.
    credit_coins(static_cast<int64_t>(extra));
    // The shown number starts at the extra coins, not at the coins already shown (the same with a
    // multiplier of 2).
    float counter = extra;
    const engine::AudioClip tick = scene_kit::sound("coin_sound");
    // With 40 coins paid and 40 extra, the number runs from 40 to 80.
    co_await result_effects::count_up(counter, std::nearbyint(extra + static_cast<float>(offer_.coin_num)),
                                      coin_text, &tick);
}
