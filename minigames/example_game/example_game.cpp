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

namespace {

// Where the target may land: the field's half width and half height, less the target's own half.
constexpr int reach_x = 380;
constexpr int reach_y = 560;

void play(const char* clip) {
    sound_script::PlayAudioClip(scene_kit::sound(clip), clip, "sound", 1.0f, false);
}

}  // namespace

void example_game::start() {
    score_text->text = "0";
    time_text->text = std::to_string(play_seconds);
    start_routine(countdown());
}

void example_game::target_tapped() {
    // The target stays on the field under the game-over panel; nothing after the end scores.
    if (over) return;
    score += tap_points;
    score_text->text = std::to_string(score);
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
    for (int left = play_seconds; left > 0; --left) {
        time_text->text = std::to_string(left);
        co_await engine::seconds(1);
    }
    time_text->text = "0";
    game_over();
}

void example_game::game_over() {
    over = true;
    result.headline->text = logo::language == "Korean" ? "시간 끝!" : "Time up!";
    result.score->text = std::to_string(score);
    const int coins = coin_calculate::coin_sum(raw_coins(score), *result.level_bonus);
    result.coins->text = std::to_string(coins);
    game_manager::scrip->game_value("example", coins, *result.coins, *result.video_btn,
                                    scene_kit::sound("coin"), false);
    result.panel->set_active(true);
    play("reward");
}
