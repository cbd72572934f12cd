#pragma once
// Where the game thread's time went in a frame, so that a slow frame can be told apart from the rest by
// its cause: the parts that can take long add the real time they took to their own cost, and whoever
// runs the frames (the bench's window tour) reads the costs after a frame and clears them before the
// next. The costs nest as the work does: the store's commits are part of the scene change, the starts
// and the updates that made them, and the textures and text are part of the draw.
//
// Nothing the game does reads them, so the frames they measure run as they would unmeasured; reading
// the real clock here decides nothing.
#include <array>
#include <chrono>
#include <cstddef>

namespace engine {

enum class FrameCost {
    scene_change,  // the old scene's going and the new one's build
    starts,        // the frame's pass of starts
    prefs_commit,  // the preference store's commits, with their syncs and checkpoints
    textures,      // decoded regions made into textures, and regions let go
    text,          // text laid out and rastered
    present,       // the finished frame handed to the window
    count
};

class FrameCosts {
  public:
    double ms(FrameCost cost) const { return ms_[static_cast<size_t>(cost)]; }
    void add(FrameCost cost, double ms) { ms_[static_cast<size_t>(cost)] += ms; }
    void clear() { ms_.fill(0); }

  private:
    std::array<double, static_cast<size_t>(FrameCost::count)> ms_{};
};

// The game thread's costs (each thread keeps its own, so the decoding threads add nothing to a frame).
FrameCosts& frame_costs();

// Adds the time from its making to its end to one cost.
class TimedCost {
  public:
    explicit TimedCost(FrameCost cost) : cost_(cost), start_(std::chrono::steady_clock::now()) {}
    ~TimedCost() {
        frame_costs().add(
            cost_,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count());
    }
    TimedCost(const TimedCost&) = delete;
    TimedCost& operator=(const TimedCost&) = delete;

  private:
    FrameCost cost_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
