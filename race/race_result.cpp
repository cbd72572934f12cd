// The end of a race: the result entry, what it pays, the race-wins upload and the rewarded offer.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/SceneKit.h"
#include "core/credit_coins.h"
#include "core/logo.h"
#include "core/network.h"
#include "core/seams/Account.h"
#include "core/seams/Ads.h"
#include "core/seams/Missions.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/frame/game_manager.h"
#include "minigames/frame/result_effects.h"
#include "platform/backend/Client.h"
#include "race/race_controller.h"

namespace {

using race_rules::Outcome;

float needs_step(float value, float change) { return std::clamp(value + change, 0.0f, 1.0f); }

// Lists the wins on the race leaderboard with the player's row, once it has one.
void update_wins_board(const nlohmann::json& values) {
    backend::Client* client = Account::client();
    const std::string row = logo::sport_rank_indate;
    if (client && !row.empty())
        client->update_my_leaderboard_score(race_settings::wins_board, race_settings::wins_table, row,
                                            values);
}

}  // namespace

void race_controller::game_over(Outcome verdict) {
    if (outcome) return;
    outcome = verdict;
    const bool won = verdict == Outcome::win;
    over_win->set_active(true);
    my_status = false;
    lock_taps();

    engine::Random& random = engine::game_random();
    video_cash = race_rules::ruby_offer(random.range_int(0, 100));
    if (!video_cash) rand_coin = game_manager::multiplier(random.range_int(0, 100));
    btn_txt->text = game_manager::offer_text(video_cash, rand_coin, logo::language);
    video->set_active(true);
    coin_plus->text = race_rules::level_bonus_text(logo::level);

    logo::transaction([&] {
        if (dog()) {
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
        const std::string own_nick = logo::nickcname;
        if (won) {
            logo::sport_num += 1;
            logo::multi_star = race_rules::next_star(logo::multi_star);
            logo::multi_star_rank += 1;
        } else {
            star_txt->text = std::to_string(static_cast<int>(logo::multi_star_rank));
            if (star_row) star_row->set_active(true);
        }
        over_status_img[0]->set_active(won);
        over_status_img[1]->set_active(!won);
        const bool staff_pay = won && (op_account_nick == "GM퀙손" || own_nick == "GM다온");
        if (staff_pay) {
            video->set_active(false);
            logo::ruby += race_rules::staff_rubies;
            coin_text->text = std::to_string(race_rules::staff_rubies);
            coin_img->sprite = coin_sp[1];
        } else {
            coin_img->sprite = coin_sp[0];
            coin_num = race_rules::coins(logo::level, verdict);
            credit_coins(coin_num);
            coin_text->text = std::to_string(coin_num);
        }
        const int gained = race_rules::experience(logo::exp_num, verdict);
        exp_text->text = std::to_string(gained);
        logo::exp += gained;
        if (won && (own_nick.find("GM퀙손") != std::string::npos || own_nick == "GM다온"))
            logo::sport_num = 0;
    });
    play(won ? "win_sound" : "lose_sound", 1.0f);
    if (won) upload_win();

    logo::game_play_num += 1;
    if (logo::game_play_num >= 3) Ads::interstitial();
}

void race_controller::upload_win() {
    backend::Client* client = Account::client();
    if (!client) return;
    const nlohmann::json values{{race_settings::wins_column, static_cast<int>(logo::sport_num)}};
    if (!std::string(logo::sport_rank_indate).empty()) return update_wins_board(values);
    // The answer may come after the race scene is gone: nothing of the race is kept for it.
    client->insert_row(race_settings::wins_table, values).then([values](const backend::Result& made) {
        if (made.is_success()) logo::sport_rank_indate = made.row_in_date();
        update_wins_board(values);
    });
}

void race_controller::video_on() {
    video->set_active(false);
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
    Ads::watch_video();
}

void race_controller::use_ad_skip() {
    ad_skip_win->set_active(false);
    logo::ad_skip -= 1;
    Ads::pay_reward();
}

void race_controller::close_ad_skip() { ad_skip_win->set_active(false); }

void race_controller::close_ad() {
    if (!outcome || offer_paid) return;
    offer_paid = true;
    if (!video_cash) {
        const float total = std::nearbyint(rand_coin * static_cast<float>(coin_num));
        start_routine(coin_ani(total - static_cast<float>(coin_num)));
        return;
    }
    play("ruby_get");
    if (coin_plus_layer) result_effects::ruby_rise(*coin_plus_layer, video->position(), "race");
    logo::ruby += race_rules::ruby_offer_rubies;
}

engine::Routine race_controller::coin_ani(float extra) {
    credit_coins(static_cast<int64_t>(extra));
    // The shown number starts at the extra coins, not at the coins already shown (the same with a
    // multiplier of 2).
    float counter = extra;
    const engine::AudioClip tick = scene_kit::sound("coin_sound");
    co_await result_effects::count_up(counter, std::nearbyint(extra + static_cast<float>(coin_num)),
                                      coin_text, &tick);
}
