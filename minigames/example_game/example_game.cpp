/*
 * Plays one timed round on top of the rules in round_. Two paths drive it: the target's button,
 * which scores and moves the target, and the countdown routine, which takes a second off after
 * each wait and calls game_over at the end. Both ask round_ whether time is left, so the labels
 * only mirror its numbers. The builder must have set the scene fields before start runs.
 */
#include "minigames/example_game/example_game.h"

#include <string>

#include "core/SceneKit.h"
#include "core/logo.h"
#include "core/sound_script.h"
#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "minigames/frame/ResultPanel.h"
#include "minigames/frame/coin_calculate.h"
#include "minigames/frame/game_manager.h"
#include "minigames/play_windows/play_windows.h"

namespace {

// Where the target may land: the field's half width and half height, less the target's own half.
constexpr int reach_x = 380;
// Half of what the field leaves free: (1320 - 200) / 2 = 560, just as (960 - 200) / 2 = 380 gives
// reach_x.
constexpr int reach_y = 560;

void play(const char* clip) {
    sound_script::PlayAudioClip(scene_kit::sound(clip), clip, "sound", 1.0f, false);
}

std::string best_words(int best) {
    // Japanese comes before English here, unlike in the scene's help text.
    return play_windows_kit::words("최고 ", "ベスト ", "Best ") + std::to_string(best);
}

}  // namespace

void example_game::start() {
    score_text->text = "0";
    time_text->text = std::to_string(round_.seconds_left());
    best_text->text = best_words(game_example);
    start_routine(countdown());
}

void example_game::target_tapped() {
    // The target stays on the field under the game-over panel; nothing after the end scores.
    if (!round_.tap()) return;
    score_text->text = std::to_string(round_.score());
    play("pop");
    move_target();
}

void example_game::move_target() {
    engine::Random& random = engine::game_random();
    const int x = random.range_int(-reach_x, reach_x + 1);
    const int y = random.range_int(-reach_y, reach_y + 1);
    target->set_local_position({static_cast<float>(x), static_cast<float>(y), 0});
}

engine::Routine example_game::countdown() {
    // The label is written before each wait, so 10 down to 1 stand for a second each. The loop
    // ends as the count reaches 0, which is why the 0 is written after it.
    do {
        time_text->text = std::to_string(round_.seconds_left());
        co_await engine::seconds(1);
    } while (!round_.second_gone());
    time_text->text = "0";
    game_over();
}

void example_game::game_over() {
    const int score = round_.score();
    // Taken before the transaction stores the score; afterwards the score would only equal the
    // best and beats would say no.
    const bool best = round_.beats(game_example);
    result.headline->text = play_windows_kit::words("시간 끝!", "タイムアップ!", "Time up!");
    result.score->text = std::to_string(score);
    // Also writes the bonus label. A score of 70 is 7 raw coins; at level 10 the label reads 11.0%
    // and 7 * 1.11 = 7.77 rounds to 8.
    const int coins = coin_calculate::coin_sum(example_rules::raw_coins(score), *result.level_bonus);
    result.coins->text = std::to_string(coins);
    logo::transaction([&] {
        if (best) game_example = score;
        game_manager::scrip->game_value("example", coins, *result.coins, *result.video_btn,
                                        scene_kit::sound("coin"), best);
    });
    best_text->text = best_words(game_example);
    result.panel->set_active(true);
    play("reward");
}
