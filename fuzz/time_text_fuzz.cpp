// Date and server-time texts: the device form and the service's UTC form read to a real calendar time
// or to nothing, and what they read writes back to the same time.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/DateTime.h"
#include "platform/backend/ServerTime.h"

namespace {

void check(const engine::DateTime& t) {
    if (t.year < 0 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > engine::days_in_month(t.year, t.month) || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
        t.minute > 59 || t.second < 0 || t.second > 59)
        std::abort();
    if (engine::DateTime::from_epoch_seconds(t.to_epoch_seconds()) != t) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto device = engine::DateTime::parse(text)) {
        check(*device);
        if (engine::DateTime::parse(device->to_text()) != device) std::abort();
    }
    if (auto utc = backend::parse_utc_time(text)) {
        check(*utc);
        if (backend::parse_utc_time(backend::format_utc_time(utc->to_epoch_seconds())) != utc) std::abort();
    }
    return 0;
}
