#pragma once
// UIManager: the stacking game's screens (home, HUD, game over) following the hub's events, the score on
// the HUD, and the game-over step: the score on the result panel, the best score kept only when beaten,
// and the payout of 4 raw coins a point with the level bonus through the result frame.
#include <optional>

#include "engine/audio/AudioClip.h"
#include "minigames/frame/ResultPanel.h"
#include "minigames/stacking/ZyphUIManger.h"

namespace engine {
class Text;
}

class UIManager : public ZyphUIManger {
  public:
    static inline UIManager* Instance = nullptr;

    minigame_frame::ResultPanel result;
    std::optional<engine::AudioClip> coin_sound;
    engine::AudioClip btn;
    engine::Text* scoretext_HUD = nullptr;

    void AwakeInit() override;
    void on_destroy() override;

    void OpenHomeScreen() { OpenScreen(UIScreensList::HomeScreen); }
    void OpenHUDScreen();
    void OpenGameContinueScreen() { OpenScreen(UIScreensList::ContinueGame); }
    void OpenGameOverScreen() { OpenScreen(UIScreensList::GameOver); }
    void UpdateHudData(int score, float cash);
    void UpdateGameOverData(int score, int highScore, float cash);

    static int raw_coins(int score) { return static_cast<int>(static_cast<float>(score) * 4.0f); }

  private:
    int initialized_ = 0, started_ = 0, continued_ = 0, over_ = 0;
};
