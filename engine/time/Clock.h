#pragma once
// The engine clock: a fixed 50 frames a second, counted in whole ticks so that
// no float sum drifts. Scaled time advances by the time scale each frame and
// is kept in whole microseconds.
#include <cmath>
#include <cstdint>

namespace engine {

class Clock {
  public:
    static constexpr int frames_per_second = 50;
    static constexpr int64_t frame_us = 1'000'000 / frames_per_second;

    void advance_frame() {
        ++frame_count_;
        scaled_us_ += std::llround(static_cast<double>(frame_us) * time_scale_);
        real_us_ += frame_us;
    }

    uint64_t frame_count() const { return frame_count_; }
    // Scaled seconds since start.
    double time() const { return static_cast<double>(scaled_us_) / 1e6; }
    int64_t scaled_us() const { return scaled_us_; }
    // Unscaled seconds since start (the monotonic clock of a headless run).
    double real_time() const { return static_cast<double>(real_us_) / 1e6; }
    int64_t real_us() const { return real_us_; }
    float delta_time() const { return static_cast<float>(frame_us) / 1e6f * time_scale_; }
    float unscaled_delta_time() const { return static_cast<float>(frame_us) / 1e6f; }

    float time_scale() const { return time_scale_; }
    void set_time_scale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }

  private:
    uint64_t frame_count_ = 0;
    int64_t scaled_us_ = 0;
    int64_t real_us_ = 0;
    float time_scale_ = 1.0f;
};

}  // namespace engine
