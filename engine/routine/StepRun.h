#pragma once
// A run of steps awaited as one:
//
//     co_await StepRun(frames.size(), [&](size_t i) { show(frames[i]); return seconds(0.1); });
//
// Each step does its action and gives the wait that follows it; the routine goes on after the last
// step's wait. It plays exactly as the loop it replaces,
//
//     for (size_t i = 0; i < frames.size(); ++i) { show(frames[i]); co_await seconds(0.1); }
//
// because the steps run inside the awaiting routine: each wait is the routine's own, quantised to frames
// and resumed in the order it began like any other, and stopping the routine (or hiding its object)
// ends the run between two steps. A run of no steps does not wait at all.
//
// The run is the awaiting routine's until it is over, so it is awaited where it is made and never
// copied or moved. Its steps capture by reference what the routine holds (its locals and parameters
// outlive the run): a class value captured by copy in the co_await's temporary was released twice by
// GCC 12.
#include <cstddef>
#include <functional>

#include "engine/routine/Routine.h"

namespace engine {

class StepRun {
  public:
    // The action of step `index`, returning the wait after it.
    using Step = std::function<WaitAwaiter(size_t index)>;

    StepRun(size_t count, Step step) : count_(count), step_(std::move(step)) {}
    StepRun(const StepRun&) = delete;
    StepRun& operator=(const StepRun&) = delete;

    bool await_ready() const noexcept { return count_ == 0; }
    bool await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}

    // The scheduler's resume of a routine inside the run: plays the next step and returns true while the
    // routine waits after it; false once the run is over and the routine itself goes on.
    bool resume_step(Routine::Handle handle);

  private:
    size_t count_;
    size_t next_ = 0;
    Step step_;
};

}  // namespace engine
