#pragma once
// Where the service learns the time. The game wires its own clock in; tests
// use ManualClock. The service never reads the operating system's clock.
#include <cstdint>
#include <string>

namespace backend {

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since 1970-01-01 00:00:00 UTC.
    virtual int64_t now_utc_seconds() const = 0;
    // "yyyy-MM-dd" of now in UTC: the date a damaged database file is kept under.
    std::string today() const;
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
