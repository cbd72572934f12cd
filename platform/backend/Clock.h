#pragma once
// Where the service learns the time. The game wires its own clock in; tests
// use ManualClock. The service never reads the operating system's clock.
#include <cstdint>

namespace backend {

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since 1970-01-01 00:00:00 UTC.
    virtual int64_t now_utc_seconds() const = 0;
};

class ManualClock : public Clock {
  public:
    explicit ManualClock(int64_t now = 0) : now_(now) {}
    int64_t now_utc_seconds() const override { return now_; }
    void advance(int64_t seconds) { now_ += seconds; }

  private:
    int64_t now_;
};

}  // namespace backend
