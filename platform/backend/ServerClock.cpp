#include "platform/backend/ServerClock.h"

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/WholeNumber.h"

namespace backend {

namespace {
// Wide enough to reach any clock time from any wired time, small enough that no sum overflows.
constexpr int64_t offset_bound = 2 * engine::DateTime::latest_epoch_seconds;
}  // namespace

ServerClock::ServerClock(const Clock& clock, ServiceDatabase& database) : clock_(clock), database_(database) {
    reload();
}

void ServerClock::reload() {
    auto stored = database_.setting("clock_offset");
    if (!stored) return;
    auto offset = engine::parse_whole_number(*stored, -offset_bound, offset_bound);
    if (offset && engine::DateTime::is_clock_time(clock_.now_utc_seconds() + *offset)) {
        offset_ = *offset;
        stored_ = true;
    } else {
        engine::log("backend: the stored clock offset \"" + stored->substr(0, 40) +
                    "\" is unreadable; the server clock runs unmoved");
    }
}

void ServerClock::start_at(int64_t epoch_seconds) {
    // A start moment outside the clock's range leaves the clock unmoved, as a refused set does.
    if (!stored_) (void)set(epoch_seconds);
}

bool ServerClock::set(int64_t epoch_seconds) {
    if (!engine::DateTime::is_clock_time(epoch_seconds)) return false;
    offset_ = epoch_seconds - clock_.now_utc_seconds();
    store();
    return true;
}

bool ServerClock::add(int64_t seconds) {
    // Both sides lie within the clock's times, so neither the difference nor the sum overflows.
    const int64_t current = now();
    if (seconds < engine::DateTime::earliest_epoch_seconds - current ||
        seconds > engine::DateTime::latest_epoch_seconds - current)
        return false;
    offset_ += seconds;
    store();
    return true;
}

void ServerClock::store() {
    database_.set_setting("clock_offset", std::to_string(offset_.load()));
    stored_ = true;
    if (moved) moved();
}

}  // namespace backend
