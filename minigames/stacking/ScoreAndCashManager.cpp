/*
 * Counts score and cash while blocks land and, when the hub reports game over, merges them into
 * the saved record before the result is shown.
 */
#include "minigames/stacking/ScoreAndCashManager.h"

#include <algorithm>

#include "minigames/stacking/GameManager_1.h"
#include "minigames/stacking/PlayerDataHandler.h"
#include "minigames/stacking/UIManager.h"

void ScoreAndCashManager::start() {
    GameManager_1& hub = *GameManager_1::Instance;
    hub.GameStarted.subscribe([this] { ResetScore(); });
    hub.GameOver.subscribe([this] { GameOver(); });
}

void ScoreAndCashManager::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

void ScoreAndCashManager::UpdateScore() {
    currentScore += scoreUnit;
    // With the defaults, scores 5, 10 and 15 each add one cash; zero is tested first because a
    // remainder by zero is undefined.
    if (cashUpdateFrequency != 0 && currentScore % cashUpdateFrequency == 0) currentCash += 1;
    UIManager::Instance->UpdateHudData(currentScore, currentCash);
}

void ScoreAndCashManager::GameOver() {
    PlayerData& record = PlayerDataHandler::Instance();
    if (currentScore > record.highScore || currentCash > 0) {
        // New cash alone can open this branch, so max keeps a higher old score.
        record.highScore = std::max(record.highScore, currentScore);
        record.cash += currentCash;
        PlayerDataHandler::SaveData();
    }
    UIManager::Instance->UpdateGameOverData(currentScore, record.highScore, record.cash);
}
