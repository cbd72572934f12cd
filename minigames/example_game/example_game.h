#pragma once
// example_game: the smallest mini-game, kept as the one to copy. A paw print waits on the field; each
// tap on it scores 10 and sends it somewhere else; after ten seconds the game is over, a score above the
// best becomes the best ("Game_example"), and the score pays through the frame like every game's: a
// coin per 10 points, the level bonus, game_value, in one transaction with the best. The help and pause
// windows hold the time, so the countdown stands still under them.
//
// The rules are example_rules::ExampleRound; this component only moves the target and shows the count.
#include "core/ProfileValue.h"
#include "engine/object/Component.h"
#include "minigames/example_game/example_round.h"
#include "minigames/frame/ResultPanel.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class example_game : public engine::Component {
  public:
    // The best score of every game so far.
    static inline ProfileInt game_example{"Game_example"};

    // Scene fields, set by the builder.
    engine::GameObject* target = nullptr;
    engine::Text* score_text = nullptr;
    engine::Text* time_text = nullptr;
    engine::Text* best_text = nullptr;
    minigame_frame::ResultPanel result;

    const example_rules::ExampleRound& round() const { return round_; }

    void start() override;
    // The target's button.
    void target_tapped();

  private:
    engine::Routine countdown();
    void game_over();
    void move_target();

    example_rules::ExampleRound round_;
};
