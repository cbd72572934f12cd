#pragma once
// The service's own clock: the wired clock plus an offset that the operator
// and the driver can set and move. The offset lives in the service database,
// so a moved clock stays moved across restarts, and the servers of a group
// read it again when one of them moves it (moved, reload).
//
// The clock shows only times between 1970 and 9999 (DateTime::is_clock_time):
// a set or an add that would take it outside answers false and changes
// nothing, and a stored offset that is not a whole number within those
// bounds reads as 0 (the wired clock) with one engine-log line.
#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/backend/Clock.h"
#include "platform/backend/ServiceDatabase.h"

namespace backend {

class ServerClock {
  public:
    ServerClock(const Clock& clock, ServiceDatabase& database);

    int64_t now() const { return clock_.now_utc_seconds() + offset_; }
    [[nodiscard]] bool set(int64_t epoch_seconds);
    [[nodiscard]] bool add(int64_t seconds);
    // Sets the clock to `epoch_seconds` unless it was ever set or moved: where a new service's clock
    // starts. Once stored, later starts leave it.
    void start_at(int64_t epoch_seconds);
    // Called once a set or an add is stored.
    std::function<void()> moved;
    // Takes the stored offset again (another server of the group moved it).
    void reload();

  private:
    void store();

    const Clock& clock_;
    ServiceDatabase& database_;
    // Read by every call, moved by the operator while a server runs.
    std::atomic<int64_t> offset_ = 0;
    std::atomic<bool> stored_ = false;
};

}  // namespace backend
