#pragma once
// GameplayController: the stacking rules. Blocks slide over the tower, along X and Z in turn; a tap stops
// the sliding one. Within perfectDist of the block below it lands whole (a perfect landing); otherwise
// the overhang is cut off and falls, and the rest stays; a block that misses the one below ends the game.
// Every landing is a point, and the speed rises by blockSpeedDelta each blockSpeedIncreaseScore points,
// back to the start at each blockSpeedResetScore. A tap is a touch that begins (or the space key) while
// input is on: from 0.2 s after the start to the miss.
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

class BlockScript;
class CameraController;
class ColorController;
class ObjectPooler;

class GameplayController : public engine::Component {
  public:
    static inline GameplayController* Instance = nullptr;

    engine::GameObject* startBaseBlock = nullptr;
    engine::GameObject* baseBlock = nullptr;
    engine::GameObject* currentBlock = nullptr;
    engine::Color blockMat{1, 1, 1, 1};
    float perfectDist = 0.05f;
    bool xOrZ = false;
    float yOffset = 0;
    ColorController* colorController = nullptr;
    CameraController* cameraController = nullptr;
    ObjectPooler* objectPooler = nullptr;
    bool isInputActivated = false;
    bool isGameRunning = false;
    float defaultBlockSpeed = 1;
    float maxBlockSpeed = 11;
    float blockSpeedDelta = 0.1f;
    int blockSpeedIncreaseScore = 5;
    int blockSpeedResetScore = 40;
    float blockSpeed = 1;
    engine::AudioClip tap, perfect;

    void awake() override;
    void update() override;
    void on_destroy() override;

    void InitGame();
    void StartGame();
    void Tap();
    void BringNewBlock();
    void PerfectScore();
    void ChopBlock();

    // The speed the next block gets, with `score` points so far.
    static float next_speed(float speed, int score, float start, float delta, float most, int step,
                            int reset);

  private:
    engine::Routine ActivateInputWithDelay();
    BlockScript& script(engine::GameObject& block) const;
    int init_token_ = 0, start_token_ = 0;
};
