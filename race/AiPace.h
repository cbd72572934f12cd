#pragma once
// The computer opponent's pace: one of eight patterns of waits between its steps, drawn at the start of
// a race, with the dog's and the cat's own numbers. The race asks for each wait in turn; the pattern
// draws what it needs from the rules' random stream.
#include "engine/core/Random.h"

namespace ai_pace {

struct Course {
    int steps;      // steps to the finish, as many as the player's taps
    int mid_point;  // where the patterns change their pace
    bool dog;
};
inline constexpr Course dog_course{100, 50, true};
inline constexpr Course cat_course{150, 75, false};

class Pace {
  public:
    // Draws the pattern (0 to 7) and its one extra duration.
    Pace(const Course& course, engine::Random& random);
    // A pattern given, for tests; its extra duration is still drawn.
    Pace(const Course& course, int pattern, engine::Random& random);

    int pattern() const { return pattern_; }
    // The wait before the first step (a start delay and a regular wait for pattern 1).
    float first_wait();
    // The wait after the step that brought the counter to `next` (the mid-point pause included).
    float wait_before(int next);
    // Whether the pattern stops at the mid point first when the player finishes before it (4 to 6).
    bool runs_to_mid_point() const { return pattern_ >= 4 && pattern_ <= 6; }
    // The wait the pattern makes when it jumps to the mid point because the player finished.
    float jump_to_mid_point();
    const Course& course() const { return course_; }

  private:
    float regular(bool from_mid_point);

    Course course_;
    engine::Random& random_;
    int pattern_ = 0;
    float extra_ = 0;
};

}  // namespace ai_pace
