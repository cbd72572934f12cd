#pragma once
// The count of one whack-a-mole game: the score, the time bar, and the draws that decide where moles
// rise, which carry a bomb and how fast they come up. The scene's component moves the moles; this is
// what the game's rules say about them.
#include <array>
#include <vector>

#include "engine/core/Random.h"

namespace whack_a_mole {

inline constexpr int hole_count = 13;

// The holes one spawner pass raises moles in, given which are busy: none when the first hole drawn
// is busy (the spawner tries again a frame later); from 100 points a second draw, from 200 a third,
// each taken only when its hole is free, and a busy second hole ends the pass.
std::vector<int> spawn_pass(const std::array<bool, hole_count>& busy, int score, engine::Random& random);

// Three moles in ten carry a bomb.
bool draw_bomb(engine::Random& random);
// Thirty-five moles in a hundred rise twice as fast.
bool draw_fast_rise(engine::Random& random);

// A game's coins before the level bonus: the score over 1.5 in single precision, cut toward zero.
inline int raw_coins(int score) { return static_cast<int>(static_cast<float>(score) / 1.5f); }

class MoleRound {
  public:
    int score() const { return score_; }
    float time_fill() const { return time_fill_; }

    // A plain mole hit: 10 points.
    void hit() { score_ += 10; }
    // A bomb tapped costs a tenth of the bar; it never ends the game by itself.
    void bomb();
    // One step of the bar (every 0.3 s): true when it finds the bar already empty, which ends the game;
    // else it drains by a hundredth.
    bool bar_step();

  private:
    int score_ = 0;
    float time_fill_ = 1;
};

}  // namespace whack_a_mole
