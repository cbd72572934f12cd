#pragma once
// The count of one example game: the score, the seconds left, and what the score is worth. The scene's
// component moves the target and shows the numbers; this is what the game's rules say about them.
namespace example_rules {

// Seconds of one game, and the points of a tap.
inline constexpr int play_seconds = 10;
inline constexpr int tap_points = 10;

// A game's coins before the level bonus: one a tap.
inline int raw_coins(int score) { return score / tap_points; }

class ExampleRound {
  public:
    int score() const { return score_; }
    int seconds_left() const { return seconds_left_; }
    bool over() const { return seconds_left_ == 0; }

    // A tap on the target scores while time is left; false (nothing scored) after the end.
    bool tap();
    // One second of play gone; true when it was the last one, which ends the game.
    bool second_gone();
    // Whether the score is a new best: strictly above the best so far.
    bool beats(int best) const { return score_ > best; }

  private:
    int score_ = 0;
    int seconds_left_ = play_seconds;
};

}  // namespace example_rules
