#pragma once
// InputManager: the arrow keys of 2048. Of the arrows pressed in a frame the first of right, left, up,
// down moves the board, with the merge sound even when nothing could move.
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

class GameManager_2;

class InputManager : public engine::Component {
  public:
    GameManager_2* gameManager = nullptr;
    engine::AudioClip mergeTile;

    void update() override;
};
