#pragma once
// GameOver: the trigger under the view that ends the ice cup game when the cube falls onto it: the cube
// is gone, the result frame's panel shows the score and pays 8.5 coins a landing with the level bonus,
// counting up silently. A new game starts in the same scene, so the frame is paid again each game.
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/physics/ContactHandlers2D.h"
#include "minigames/frame/ResultPanel.h"

class GameOver : public engine::Component, public engine::TriggerHandler2D {
  public:
    minigame_frame::ResultPanel result;
    engine::AudioClip gameOverSound;

    void on_trigger_enter_2d(engine::Collider2D& other) override;
};
