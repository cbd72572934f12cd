/*
 * Turns hub events into screen changes: AwakeInit subscribes and keeps the returned ids, and
 * on_destroy hands them back. The score texts come by direct calls from ScoreAndCashManager
 * instead.
 */
#include "minigames/stacking/UIManager.h"

#include <string>

#include "core/logo.h"
#include "core/sound_script.h"
#include "engine/ui/Text.h"
#include "minigames/frame/coin_calculate.h"
#include "minigames/frame/game_manager.h"
#include "minigames/play_windows/play_windows.h"
#include "minigames/stacking/GameManager_1.h"

void UIManager::AwakeInit() {
    Instance = this;
    GameManager_1& hub = *GameManager_1::Instance;
    initialized_ = hub.GameInitialized.subscribe([this] { OpenHomeScreen(); });
    started_ = hub.GameStarted.subscribe([this] { OpenHUDScreen(); });
    continued_ = hub.GameContinued.subscribe([this] { OpenGameContinueScreen(); });
    over_ = hub.GameOver.subscribe([this] { OpenGameOverScreen(); });
}

void UIManager::on_destroy() {
    if (Instance == this) Instance = nullptr;
    // The hub may already be gone at teardown, and then there is nothing to unsubscribe from.
    if (GameManager_1* hub = GameManager_1::Instance) {
        hub->GameInitialized.unsubscribe(initialized_);
        hub->GameStarted.unsubscribe(started_);
        hub->GameContinued.unsubscribe(continued_);
        hub->GameOver.unsubscribe(over_);
    }
}

void UIManager::OpenHUDScreen() {
    sound_script::PlayAudioClip(btn, btn.name(), "sound", 1, false);
    OpenScreen(UIScreensList::HUD);
}

void UIManager::UpdateHudData(int score, float) { scoretext_HUD->text = std::to_string(score); }

void UIManager::UpdateGameOverData(int score, int, float) {
    result.headline->text =
        play_windows_kit::words("탑이 무너졌어요!", "タワーがくずれた！", "The tower fell!");
    result.score->text = std::to_string(score);
    // Strictly greater, so equalling the best score does not count as a new one.
    const bool best = logo::game_top < score;
    // A score of 12 gives 48 raw coins before the level bonus.
    const int coins = coin_calculate::coin_sum(raw_coins(score), *result.level_bonus);
    // The callback captures locals by reference, so it has to run before this method returns.
    logo::transaction([&] {
        if (best) logo::game_top = score;
        game_manager::scrip->game_value("top", coins, *result.coins, *result.video_btn, coin_sound, false);
    });
}
