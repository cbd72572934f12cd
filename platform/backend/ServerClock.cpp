#include "platform/backend/ServerClock.h"

#include <string>

namespace backend {

ServerClock::ServerClock(const Clock& clock, ServiceDatabase& database) : clock_(clock), database_(database) {
    if (auto stored = database_.setting("clock_offset")) {
        offset_ = std::stoll(*stored);
        stored_ = true;
    }
}

void ServerClock::start_at(int64_t epoch_seconds) {
    if (!stored_) set(epoch_seconds);
}

void ServerClock::set(int64_t epoch_seconds) {
    offset_ = epoch_seconds - clock_.now_utc_seconds();
    store();
}

void ServerClock::add(int64_t seconds) {
    offset_ += seconds;
    store();
}

void ServerClock::store() {
    database_.set_setting("clock_offset", std::to_string(offset_));
    stored_ = true;
}

}  // namespace backend
