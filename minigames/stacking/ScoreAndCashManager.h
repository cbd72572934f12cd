#pragma once
// ScoreAndCashManager: a point per landing, and a kit cash every fifth point (kept for the scene's life).
// At game over a better score or new cash goes into the save record, which is written at once, and the
// game-over step pays; it joins the hub's events when the scene starts, after every other subscriber.
#include "engine/object/Component.h"

class ScoreAndCashManager : public engine::Component {
  public:
    static inline ScoreAndCashManager* Instance = nullptr;

    int currentScore = 0;
    float currentCash = 0;
    int scoreUnit = 1;
    int cashUpdateFrequency = 5;

    void awake() override { Instance = this; }
    void start() override;
    void on_destroy() override;

    void UpdateScore();
    void ResetScore() { currentScore = 0; }
    void GameOver();
};
