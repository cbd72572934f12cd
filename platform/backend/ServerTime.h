#pragma once
// The text forms of the service's times: "2024-05-01T13:07:09.000Z" (UTC)
// for "utcTime" and "createdAt", and the row ids ("inDate"), which add a
// sequence number so that two rows of one second differ and sort in order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace backend {

std::string format_utc_time(int64_t epoch_seconds);
// Reads the UTC form back ("Z" or "+00:00" endings, fraction optional).
std::optional<engine::DateTime> parse_utc_time(std::string_view text);
std::string format_in_date(int64_t epoch_seconds, int64_t sequence);

}  // namespace backend
