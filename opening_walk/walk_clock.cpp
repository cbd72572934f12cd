/*
 * Parses the texts into DateTime values, works in seconds and gives none when a text does not
 * parse.
 */
#include "opening_walk/walk_clock.h"

#include "engine/core/DateTime.h"

namespace walk_clock {

std::optional<int> whole_minutes(std::string_view from, std::string_view to) {
    auto a = engine::DateTime::parse(from);
    auto b = engine::DateTime::parse(to);
    if (!a || !b) return std::nullopt;
    return static_cast<int>(b->seconds_since(*a) / 60);
}

std::optional<std::string> plus_minutes(std::string_view time, int minutes) {
    auto t = engine::DateTime::parse(time);
    if (!t) return std::nullopt;
    // Widened before multiplying: 40,000,000 minutes times 60 would overflow a 32-bit int.
    return t->plus_seconds(static_cast<int64_t>(minutes) * 60).to_text();
}

}  // namespace walk_clock
