#pragma once
// The tunnel game's over screen (the result frame's game-over panel): each time it is shown it writes
// the score, turns drops and score into coins with the level bonus, keeps a strictly higher score as the
// best ("Game_zigzag") and pays through the frame.
#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace TunnelGame {

class OverUI : public engine::Component {
  public:
    engine::AudioClip coin_sound;
    engine::Button* video_btn = nullptr;
    engine::Text* scoreText = nullptr;
    engine::Text* coinsAmountText = nullptr;
    engine::Text* coin_plus_text = nullptr;

    void on_enable() override;
};

}  // namespace TunnelGame
