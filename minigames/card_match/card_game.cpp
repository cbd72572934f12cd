/*
 * Runs the pair matching from the first deal to the payout. The deal routine opens the cards to
 * taps and starts the bar; click_btn then gathers two picks in temp_card_1 and temp_card_2, where
 * -1 means no pick, and settles them as found or missed. Found and missed pairs move the same fill
 * that the bar routine drains. Finding the last pair stops the running routines and deals the next
 * level, while an empty bar leads to game_over, which pays the score.
 */
#include "minigames/card_match/card_game.h"

#include <algorithm>

#include "core/in_language.h"
#include "core/logo.h"
#include "core/sound_script.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/card_match/card_coins.h"
#include "minigames/frame/coin_calculate.h"
#include "minigames/frame/game_manager.h"
#include "minigames/play_windows/play_windows.h"

namespace {

void play(const engine::AudioClip& clip, float volume = 1.0f) {
    sound_script::PlayAudioClip(clip, clip.name(), "sound", volume, false);
}

}  // namespace

void card_game::start() {
    sound_script::PlayAudioClip(bgm, bgm.name(), "bgm", 0.5f, true);
    set_fill(1);
    level = 0;
    temp_card_1 = temp_card_2 = -1;
    lay_out_level();
    start_routine(deal());
}

void card_game::lay_out_level() {
    // Levels from 4 up share the last spread: level 7 gives min(7, 4) = 4. A spread needs a place
    // for each card dealt from it, 12 in the first and 30 in the last.
    const CardSpread& spread = card_group[std::min(level, 4)];
    for (int num = 0; num < card_most_cards; ++num) {
        engine::GameObject& card = cards[num]->game_object();
        bool dealt = num < current().cards;
        card.set_active(dealt);
        if (!dealt) continue;
        card.set_local_position({spread.places[num].x, spread.places[num].y, 0});
        card.set_local_scale(spread.scale);
        show(num, back_card);
    }
}

// Clamping caps a found pair's gain, 0.98 + 0.05 giving 1, and lets the bar reach exactly 0, which
// ends its loop.
void card_game::set_fill(float fill) { time_fill->fill_amount = std::clamp(fill, 0.0f, 1.0f); }

void card_game::take_taps(int num, bool taking) {
    cards[num]->get_component<engine::Button>()->interactable = taking;
}

void card_game::show(int num, const engine::Sprite& sprite) {
    cards[num]->set_sprite(sprite);
    cards[num]->set_native_size();
}

void card_game::click_btn(engine::GameObject& obj) {
    if (over_) return;
    play(click, 0.5f);
    int num = std::stoi(obj.name());
    if (temp_card_1 == -1) {
        temp_card_1 = num;
        start_routine(turn_up(num));
    } else {
        // turn_up has stopped the first card taking taps, so the second pick is another card; one
        // card picked twice would match itself.
        temp_card_2 = num;
        start_routine(turn_up(num));
        if (temp_card[temp_card_1] == temp_card[temp_card_2]) {
            pair_found();
        } else {
            pair_missed(temp_card_1, temp_card_2);
        }
    }
    if (check_num == current().pairs) {
        level = std::min(level + 1, card_max_level);
        lay_out_level();
        // Ends the old bar, as deal starts its own and two would drain the time together. It also
        // drops a waiting turn_up, which would show a face on the new deal.
        stop_all_routines();
        start_routine(deal());
    }
}

void card_game::pair_found() {
    play(dingdong);
    set_fill(time_fill->fill_amount + 0.05f);
    score += card_pair_points;
    ++check_num;
    temp_card_1 = temp_card_2 = -1;
    score_txt->text = std::to_string(score);
    result.score->text = std::to_string(score);
    coin_txt->text = std::to_string(coin_calculate::coin_sum(card_preview_coins(score), *coin_plus_text));
}

void card_game::pair_missed(int first, int second) {
    start_routine(shake());
    start_routine(turn_back(first, second));
    set_fill(time_fill->fill_amount - 0.05f);
    // The picks are free at once, so the player can start another pair while turn_back, which has
    // its own copies of the numbers, still holds these two.
    temp_card_1 = temp_card_2 = -1;
}

engine::Routine card_game::bar() {
    while (time_fill->fill_amount > 0) {
        set_fill(time_fill->fill_amount - 0.01f);
        co_await engine::seconds(current().seconds_per_step);
    }
    game_over();
}

void card_game::game_over() {
    over_ = true;
    result.headline->text = in_language("시간 끝!", "", "Time up!");
    result.panel->set_active(true);
    // Settled before the transaction overwrites game_card, because game_value needs the answer as
    // well.
    bool best = score > logo::game_card;
    int coins = coin_calculate::coin_sum(card_raw_coins(score), *result.level_bonus);
    logo::transaction([&] {
        if (best) logo::game_card = score;
        game_manager::scrip->game_value("card", coins, *result.coins, *result.video_btn, coin_sound, best);
    });
}

void card_game::help_click(engine::GameObject& btn) { play_buttons::help_click(btn, *help_win, btn_sound); }

void card_game::Pause_btn() { play_buttons::pause(*pause_win, btn_sound); }

void card_game::Play_btn() { play_buttons::play(*pause_win, btn_sound); }

void card_game::NewGameButtonHandler() { play_buttons::new_game(btn_sound); }

void card_game::ExitGameButtonHandler() { play_buttons::exit_to_room(btn_sound); }
