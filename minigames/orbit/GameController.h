#pragma once
// GameController: the orbit game of scene "airplane". The figure circles a fixed orbit around the
// launcher in the middle; thirty coins lie on the orbit and are taken by running over them. The first
// tap starts the run clockwise, every later tap reverses it; the launcher fires missiles aimed ahead
// of the figure and a hit ends the game. Taking every coin clears the level: the next level and the
// coins gathered so far are stored ("GameLevel", "TotalGatheredCoin", plain keys) and the scene starts
// again one level harder. A hit in the same step as the last coin is a game over, not a clear. At game
// over the gathered coins and the level pay through the result frame, and the keys go back to level 1
// with no coins; leaving in the middle of a level resumes it next time. The result panel's own buttons
// start a new run and go back to the room.
//
// The run's state is static, shared with the figure, the launcher and the missiles.
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class GameController : public engine::Component {
  public:
    static inline int level = 1;
    static inline int totalCoins = 30;
    static inline int remainingCoins = 30;
    static inline int totalGatheredCoin = 0;
    static inline bool isGameStarted = false;
    static inline bool isGameFinished = false;
    static inline bool isGameOver = false;

    float positionPrecision = 0;
    bool gameoverRunFlag = false;
    bool isAdvancing = false;

    engine::Text* uiLevelNumber = nullptr;
    engine::Text* uiScore = nullptr;
    engine::GameObject* uiTapToStart = nullptr;
    engine::GameObject* uiRestartBtn = nullptr;
    engine::GameObject* uiFinishPlane = nullptr;
    engine::Text* uiYourScore = nullptr;
    engine::GameObject* uiLogo = nullptr;
    engine::Prefab coin;
    // Where the coins go (the orbit's world).
    engine::GameObject* coin_parent = nullptr;
    engine::Text* level_total_txt = nullptr;
    engine::Text* coin_total = nullptr;
    engine::Button* video_btn = nullptr;
    engine::AudioClip coin_sound;

    void awake() override;
    void start() override;
    void update() override;

  private:
    engine::Routine place_coins();
    engine::Routine game_over();
    void clear_level();
};
