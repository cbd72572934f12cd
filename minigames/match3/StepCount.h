#pragma once
// A count in 25 steps: the share p grows by 0.04 a step in single precision (0.04, 0.08, ... and
// 1.0000001 at the 25th), each step applies min(p, 1), and `pause` seconds of game time pass between two
// steps; the count ends with the step that reaches 1. The score display counts up by it, and the music
// fades in by it.
#include <functional>

#include "engine/routine/Routine.h"

namespace match3 {

engine::Routine step_count(std::function<void(float share)> apply, double pause);

}  // namespace match3
