/*
 * Runs one orbit level: awake loads stored progress and resets the shared run state, start lays
 * the coins out, and update watches the counters and flags that the figure and missiles change.
 * From there control takes one of two ways out, a cleared level that saves and restarts or a hit
 * that opens the result panel.
 */
#include "minigames/orbit/GameController.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/three_d/Transform3D.h"
#include "engine/ui/Text.h"
#include "minigames/frame/coin_calculate.h"
#include "minigames/frame/game_manager.h"
#include "minigames/orbit/orbit_rules.h"

namespace {

engine::PreferenceStore& prefs() { return engine::Engine::current().prefs(); }

}  // namespace

void GameController::awake() {
    level = orbit_rules::bounded_level(prefs().has_key("GameLevel") ? prefs().get_int("GameLevel") : 1);
    totalGatheredCoin = orbit_rules::bounded_coins(prefs().get_int("TotalGatheredCoin"));
    uiRestartBtn->set_active(false);
    uiFinishPlane->set_active(false);
    positionPrecision = static_cast<float>(totalCoins) / 19.0f;
    // These counters and flags are static and outlive the scene's objects; without this reset a
    // restarted level would begin with no coins remaining and already finished.
    remainingCoins = totalCoins;
    isGameStarted = isGameFinished = isGameOver = false;
    gameoverRunFlag = isAdvancing = false;
}

void GameController::start() {
    uiLevelNumber->text = std::to_string(level);
    uiLogo->set_active(level == 1);
    start_routine(place_coins());
}

engine::Routine GameController::place_coins() {
    for (int i = 1; i <= totalCoins; ++i) {
        engine::GameObject& c = engine::Engine::current().instantiate(coin, coin_parent);
        c.set_name("Coin-" + std::to_string(i));
        c.set_local_position(orbit_rules::coin_place(i));
        if (auto* turn = c.get_component<engine::Transform3D>()) turn->rotation_y = 180;
        // Coins appear one by one, so thirty take about 0.3 s or more; remainingCoins already
        // counts those not yet placed.
        co_await engine::seconds(0.01);
    }
}

void GameController::update() {
    if (remainingCoins <= 0 && !isGameOver) clear_level();
    if (isGameStarted && uiTapToStart && !isGameOver) {
        uiTapToStart->set_active(false);
        uiLogo->set_active(false);
    }
    uiScore->text = std::to_string(totalGatheredCoin);
    if (isGameOver && !gameoverRunFlag) {
        gameoverRunFlag = true;
        start_routine(game_over());
    }
}

void GameController::clear_level() {
    // update calls this on every frame while no coins remain, so the guard keeps one clear from
    // raising the level and saving repeatedly.
    if (isAdvancing) return;
    isAdvancing = true;
    isGameFinished = true;
    level = orbit_rules::bounded_level(level + 1);
    prefs().set_entries(
        std::vector<engine::PrefEntry>{{"GameLevel", engine::PrefValue{level}},
                                       {"TotalGatheredCoin", engine::PrefValue{totalGatheredCoin}}});
    // The next level is the scene again, by the frame's one restart.
    if (game_manager::scrip) game_manager::scrip->restart(0);
}

engine::Routine GameController::game_over() {
    uiYourScore->text = std::to_string(totalGatheredCoin);
    co_await engine::seconds(0.75);
    uiRestartBtn->set_active(true);
    uiFinishPlane->set_active(true);
    uiLogo->set_active(true);
    // Level and coins still come from the statics here; the missile's hit has reset only the
    // stored keys.
    const int raw = orbit_rules::raw_coins(totalGatheredCoin, level);
    const int coins = coin_calculate::coin_sum(raw, *level_total_txt);
    coin_total->text = std::to_string(coins);
    if (game_manager::scrip)
        game_manager::scrip->game_value("avoid", coins, *coin_total, *video_btn, coin_sound, true);
}
