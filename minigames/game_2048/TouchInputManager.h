#pragma once
// TouchInputManager: the swipes of 2048. A finger lifted less than maxSwipeTime after it went down and
// farther than minSwipeDist from where it went down moves the board the way it went: sideways when it
// went farther across than up or down, else up or down.
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Component.h"

class GameManager_2;

class TouchInputManager : public engine::Component {
  public:
    GameManager_2* gameManager = nullptr;
    engine::AudioClip mergeTile;
    float minSwipeDist = 50;
    float maxSwipeTime = 1.5f;

    float fingerStartTime = 0;
    engine::Vec2 fingerStartPos{};
    bool isSwipe = false;

    void update() override;
};
