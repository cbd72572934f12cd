#pragma once
// GameMenus: the ice cup game's start, restart and exits. A game starts at the scene's start with the
// cube's cup at 2 units and the next cup at 7; restart (the frame's, through its restart_in_place)
// clears every cup and the cube and starts again in the same scene; the scene's own menu waits for a play,
// and goes when the play starts; exitTheGame goes back to the room. The world lies under the camera "Main
// Camera": each frame it is drawn so that the camera's point is the screen's.
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Component.h"

namespace engine {
class Text;
}

class GameMenus : public engine::Component {
  public:
    engine::GameObject* gameUI = nullptr;
    engine::GameObject* gameOverMenuUI = nullptr;
    engine::GameObject* menuUI = nullptr;
    engine::Text* scoreText = nullptr;
    engine::AudioClip buttonSound;
    engine::GameObject* mainCamera = nullptr;
    engine::GameObject* world = nullptr;
    // Where the camera's point lies on the screen.
    engine::Vec2 view_offset{};

    void start() override { play(); }
    void late_update() override;

    void play();
    void reset();
    void restart();
    void exitToMainMenu();
    void removeAllObjects();
    void exitTheGame();

  private:
    void start_round();
};
