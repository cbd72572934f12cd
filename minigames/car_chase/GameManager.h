#pragma once
// GameManager: the car chase's run state and its kept record. The first manager made is kept across
// scene loads and every later scene's manager removes itself, so the best and the star total carry from
// visit to visit; each manager, kept or not, reads "/GameInfo.dat" once at set-up and writes the
// defaults when the file is missing, does not read as a GameData, or says the game starts afresh.
//
// The record is written whole through the atomic-write helper at set-up, at every star and at every
// point above the kept best, so a crash leaves the last record and never a cut one.
#include <optional>

#include "engine/object/Component.h"
#include "minigames/car_chase/GameData.h"

class GameManager : public engine::Component {
  public:
    static inline GameManager* instance = nullptr;

    std::optional<GameData> data;
    bool isGameOver = false;
    int currentScore = 0;
    int currentStars = 0;
    bool isGameStartedFirstTime = false;
    int hiScore = 0;
    bool canShowAds = true;
    bool showRate = true;
    int selectedSkin = 0;
    int stars = 10;

    void awake() override;
    void on_destroy() override;

    void Save();
    void Load();

  private:
    void MakeInstance();
    void InitializeVariables();
};
