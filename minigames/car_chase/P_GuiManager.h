#pragma once
// P_GuiManager: the car chase's menus and run. The scene opens on the start menu; the play button shows
// the head-up display and the stick and places the car; every whole second of play is a point (a star
// adds two more, counted by the car); the chaser that hits the car ends the run here, once, with the
// payout through the result frame.
//
// The scene plays at the listener volume the sound setting says (silent with sound off) and puts it
// back to full when it is left, so the scenes after it are not muted.
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "minigames/frame/ResultPanel.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class CarSpawner;

class P_GuiManager : public engine::Component {
  public:
    static inline P_GuiManager* instance = nullptr;

    minigame_frame::ResultPanel result;
    std::optional<engine::AudioClip> coin_sound;
    engine::AudioClip button_sound;
    engine::Text* starCountText = nullptr;
    engine::Text* timeText = nullptr;
    engine::Text* gameOverTimePoints = nullptr;
    engine::GameObject* menuPanel = nullptr;
    engine::GameObject* gameMenu = nullptr;
    engine::GameObject* joystick = nullptr;
    CarSpawner* spawner = nullptr;

    bool gameStarted = false;
    float heldTime = 0;
    float timePoints = 0;

    // The game runs: play has begun and no chaser has hit the car.
    static bool running();

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    void PlayBtn();
    // The end of the run; a second hit in the same step finds it ended and does nothing.
    void GameOver();
};
