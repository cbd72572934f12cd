#pragma once
// The count of one left/right sort game: the score, the level it reaches, the time bar, and the kinds
// of pets a new place in the queue may get. The scene's component plays the queue and its animations;
// this is what decides who belongs where and how the game is going.
//
// Pet kinds are 0 to 5: 0-2 the dog in skins 0-2, 3-5 the cat in skins 0-2. The six kinds are dealt
// in a random order once a game: the first three belong on the left, the last three on the right.
#include <array>
#include <optional>
#include <string>

#include "engine/core/Random.h"

namespace left_right_sort {

// One of the six legend pictures: its side and its place (0 to 2) on that side.
struct Legend {
    std::string side;
    int index = 0;
    bool operator==(const Legend&) const = default;
};

// What a pet coming into the queue is: its kind, and the side (its legend) it belongs to.
struct QueuePet {
    int kind = 0;
    Legend legend;
};

// The six kinds in a random order, each drawn until one not yet dealt comes up.
std::array<int, 6> deal_kinds(engine::Random& random);

// The level a score reaches: 0 below 200, 1 from 200, 2 from 400, 3 from 800, 4 from 1200.
int level_for_score(int score);

// The legend picture that level 1 to 4 brings into play (level 0 starts with the first of each side).
Legend legend_of_level(int level);

// A new queue pet: one of the level + 2 kinds in play, each as likely.
QueuePet draw_pet(const std::array<int, 6>& kinds, int level, engine::Random& random);

// A game's coins before the level bonus: a coin for every 7 points.
inline int raw_coins(int score) { return score / 7; }

class SortRound {
  public:
    int score() const { return score_; }
    int level() const { return level_; }
    float time_fill() const { return time_fill_; }

    // A pet sent to its own side: a little time back unless the bar is nearly full, points by the
    // level before the answer, and the legend of a level reached for the first time.
    std::optional<Legend> right_answer();
    // A pet sent to the wrong side costs a tenth of the bar; it never ends the game by itself.
    void wrong_answer();
    // One step of the bar (every 0.2 s): true when it finds the bar already empty, which ends the game;
    // else it drains by the level.
    bool bar_step();

  private:
    void set_fill(float fill);

    int score_ = 0;
    int level_ = 0;
    int revealed_level_ = 0;
    float time_fill_ = 1;
};

}  // namespace left_right_sort
