#pragma once
// The service's own clock: the wired clock plus an offset that the operator
// and the driver can set and move. The offset lives in the service database,
// so a moved clock stays moved across restarts.
#include <cstdint>

#include "platform/backend/Clock.h"
#include "platform/backend/ServiceDatabase.h"

namespace backend {

class ServerClock {
  public:
    ServerClock(const Clock& clock, ServiceDatabase& database);

    int64_t now() const { return clock_.now_utc_seconds() + offset_; }
    void set(int64_t epoch_seconds);
    void add(int64_t seconds);
    // Sets the clock to `epoch_seconds` unless it was ever set or moved: where a new service's clock
    // starts. Once stored, later starts leave it.
    void start_at(int64_t epoch_seconds);

  private:
    void store();

    const Clock& clock_;
    ServiceDatabase& database_;
    int64_t offset_ = 0;
    bool stored_ = false;
};

}  // namespace backend
