#pragma once
// The tunnel game's HUD, shown while the game runs: the live score, and the help and pause windows of
// the shared play windows (which word the help for the player's language). When it starts it starts the
// music, tells the room the player is in a game and lets the time run.
#include "engine/audio/AudioClip.h"
#include "engine/input/PointerHandlers.h"
#include "engine/object/Component.h"

namespace engine {
class Text;
}  // namespace engine

namespace TunnelGame {

class GameUI : public engine::Component {
  public:
    engine::Text* currentScoreText = nullptr;
    engine::AudioClip bgm;

    void start() override;
    void update() override { UpdateUI(); }
    void on_disable() override { UpdateUI(); }
    void UpdateUI();
};

// The tap area under the HUD: a press steers the ball.
class TapArea : public engine::Component, public engine::PointerDownHandler {
  public:
    void on_pointer_down(engine::PointerEventData&) override;
};

}  // namespace TunnelGame
