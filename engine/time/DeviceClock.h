#pragma once
// The device's wall clock as the game sees it: a local time that starts where
// the app says (the real time in a window, the driver's --device-time
// headless) and moves with the engine's real time. Tests and the driver can set
// it or move it without running frames.
#include <cstdint>

#include "engine/core/DateTime.h"

namespace engine {

class DeviceClock {
  public:
    DeviceClock(DateTime start_local = {2026, 1, 1, 12, 0, 0}, int utc_offset_minutes = 0)
        : base_(start_local.to_epoch_seconds()), utc_offset_minutes_(utc_offset_minutes) {}

    // Called by the engine with its real (unscaled) microseconds since start.
    void set_elapsed_us(int64_t elapsed_us) { elapsed_us_ = elapsed_us; }

    DateTime now_local() const { return DateTime::from_epoch_seconds(local_epoch_seconds()); }
    DateTime now_utc() const {
        return DateTime::from_epoch_seconds(local_epoch_seconds() - utc_offset_minutes_ * 60);
    }
    int64_t local_epoch_seconds() const { return base_ + elapsed_us_ / 1'000'000; }
    int utc_offset_minutes() const { return utc_offset_minutes_; }
    DateTime utc_to_local(const DateTime& utc) const { return utc.plus_seconds(utc_offset_minutes_ * 60); }

    void set_local(const DateTime& local) { base_ = local.to_epoch_seconds() - elapsed_us_ / 1'000'000; }
    void add_seconds(int64_t seconds) { base_ += seconds; }

  private:
    int64_t base_;
    int64_t elapsed_us_ = 0;
    int utc_offset_minutes_;
};

}  // namespace engine
