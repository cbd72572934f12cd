#pragma once
// The engine clock: whole frames at the frame rate of the scene that runs them (50 a second unless a
// scene asks for another), counted so that no sum drifts: the real time of the frames since the last
// change of rate is their count times the exact frame length, kept in whole microseconds (at 60 frames
// a second the frames are 16 666 and 16 667 us long, and 60 of them are exactly one second). Scaled time
// advances by each frame's real length times the time scale.
#include <cmath>
#include <cstdint>

namespace engine {

class Clock {
  public:
    static constexpr int default_frames_per_second = 50;

    // The rate of the frames from the next one on; a rate of 0 or less keeps the one there is.
    void set_frames_per_second(int rate) {
        if (rate <= 0 || rate == rate_) return;
        rate_base_us_ = real_us_;
        frames_at_rate_ = 0;
        rate_ = rate;
    }
    int frames_per_second() const { return rate_; }
    // The real length of the next frame, in microseconds.
    int64_t next_frame_us() const { return at_rate(frames_at_rate_ + 1) - at_rate(frames_at_rate_); }

    void advance_frame() {
        const int64_t length = next_frame_us();
        ++frame_count_;
        ++frames_at_rate_;
        real_us_ += length;
        scaled_us_ += std::llround(static_cast<double>(length) * time_scale_);
    }

    uint64_t frame_count() const { return frame_count_; }
    // Scaled seconds since start.
    double time() const { return static_cast<double>(scaled_us_) / 1e6; }
    int64_t scaled_us() const { return scaled_us_; }
    // Unscaled seconds since start (the monotonic clock of a headless run).
    double real_time() const { return static_cast<double>(real_us_) / 1e6; }
    int64_t real_us() const { return real_us_; }
    float delta_time() const { return unscaled_delta_time() * time_scale_; }
    float unscaled_delta_time() const { return 1.0f / static_cast<float>(rate_); }

    float time_scale() const { return time_scale_; }
    void set_time_scale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }

  private:
    int64_t at_rate(int64_t frames) const { return rate_base_us_ + frames * 1'000'000 / rate_; }

    uint64_t frame_count_ = 0;
    int64_t scaled_us_ = 0;
    int64_t real_us_ = 0;
    int rate_ = default_frames_per_second;
    int64_t rate_base_us_ = 0;
    int64_t frames_at_rate_ = 0;
    float time_scale_ = 1.0f;
};

}  // namespace engine
