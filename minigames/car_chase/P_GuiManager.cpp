/*
 * Runs one round of the car chase from the menu to the payout. start zeroes the score shared
 * through GameManager, PlayBtn opens the play screen and has the spawner place the car, update
 * turns elapsed time into points while running() holds, and GameOver closes the round and pays it.
 * gameStarted is the gate between them: PlayBtn sets it, GameOver clears it, and either returns at
 * once when the flag shows its work is done.
 */
#include "minigames/car_chase/P_GuiManager.h"

#include <string>

#include "core/logo.h"
#include "core/sound_script.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "minigames/car_chase/GameManager.h"
#include "minigames/car_chase/car_rules.h"
#include "minigames/car_chase/car_spawners.h"
#include "minigames/frame/coin_calculate.h"
#include "minigames/frame/game_manager.h"
#include "minigames/play_windows/play_windows.h"

bool P_GuiManager::running() {
    return instance != nullptr && instance->gameStarted && GameManager::instance != nullptr &&
           !GameManager::instance->isGameOver;
}

void P_GuiManager::awake() { instance = this; }

void P_GuiManager::on_destroy() {
    if (instance == this) instance = nullptr;
    engine::audio().set_listener_volume(1);
}

void P_GuiManager::start() {
    GameManager& manager = *GameManager::instance;
    manager.currentScore = 0;
    manager.currentStars = 0;
    manager.isGameOver = false;
    engine::audio().set_listener_volume(logo::sound ? 1.0f : 0.0f);
    starCountText->text = "0";
    timeText->text = "0";
}

void P_GuiManager::PlayBtn() {
    if (gameStarted) return;
    sound_script::PlayAudioClip(button_sound, button_sound.name(), "sound", 1, false);
    // The spawner's routine loops only while isGameOver is false and places chasers only while
    // running() holds, so this flag and gameStarted must both be set before SpawnPlane.
    GameManager::instance->isGameOver = false;
    menuPanel->set_active(false);
    gameMenu->set_active(true);
    gameStarted = true;
    joystick->set_active(true);
    spawner->SpawnPlane();
}

void P_GuiManager::update() {
    if (!running()) return;
    GameManager& manager = *GameManager::instance;
    heldTime += engine::Engine::current().clock().delta_time();
    if (heldTime < 1) return;
    // Only whole seconds are scored and the fraction is carried over: at 1.3 held seconds one
    // point is added and 0.3 stays for the next frames, while a long frame that brings it to 2.5
    // adds two points at once.
    const int whole = static_cast<int>(heldTime);
    manager.currentScore += whole;
    timePoints += static_cast<float>(whole);
    timeText->text = std::to_string(manager.currentScore);
    heldTime -= static_cast<float>(whole);
    if (manager.currentScore > manager.hiScore) {
        manager.hiScore = manager.currentScore;
        manager.Save();
    }
}

void P_GuiManager::GameOver() {
    if (!gameStarted) return;
    gameStarted = false;
    joystick->set_active(false);
    const GameManager& manager = *GameManager::instance;
    // Compared before the transaction overwrites logo::game_car, since afterwards the two would be
    // equal. Matching the old record does not count as a best.
    const bool best = logo::game_car < manager.currentScore;
    const int raw = car_rules::raw_coins(manager.currentScore, manager.currentStars);
    const int coins = coin_calculate::coin_sum(raw, *result.level_bonus);
    logo::transaction([&] {
        if (best) logo::game_car = manager.currentScore;
        game_manager::scrip->game_value("car", coins, *result.coins, *result.video_btn, coin_sound, best);
    });
    result.headline->text = play_windows_kit::words("잡혔어요!", "つかまった！", "Caught!");
    result.score->text = std::to_string(manager.currentScore);
    gameOverTimePoints->text = std::to_string(static_cast<int>(timePoints));
    result.coins->text = std::to_string(car_rules::shown_coins(manager.currentScore, manager.currentStars));
    result.panel->set_active(true);
}
