#pragma once
// example_game: the smallest mini-game, kept as the one to copy. A paw print waits on the field; each
// tap on it scores 10 and sends it somewhere else; after ten seconds the game is over, and the score
// pays through the frame like every game's: a coin per 10 points, the level bonus, game_value.
#include "engine/object/Component.h"
#include "minigames/frame/ResultPanel.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class example_game : public engine::Component {
  public:
    // Seconds of one game, and the points of a tap.
    static constexpr int play_seconds = 10;
    static constexpr int tap_points = 10;

    // Scene fields, set by the builder.
    engine::GameObject* target = nullptr;
    engine::Text* score_text = nullptr;
    engine::Text* time_text = nullptr;
    minigame_frame::ResultPanel result;

    int score = 0;
    bool over = false;

    void start() override;
    // The target's button.
    void target_tapped();

    // The raw coins of a score.
    static int raw_coins(int score) { return score / tap_points; }

  private:
    engine::Routine countdown();
    void game_over();
    void move_target();
};
