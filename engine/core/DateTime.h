#pragma once
// A civil date and time to the second, without a time zone of its own: the
// device clock hands out local times, the backend hands out UTC times.
// Text form is "yyyy-MM-dd-HH-mm-ss", the form the game stores everywhere.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    // The times the clocks may show: 1970-01-01 00:00:00 to 9999-12-31 23:59:59, the four-digit years
    // of the text form. A clock that would be moved outside them refuses the move.
    static constexpr int64_t earliest_epoch_seconds = 0;
    static constexpr int64_t latest_epoch_seconds = 253402300799;
    static bool is_clock_time(int64_t epoch_seconds) {
        return epoch_seconds >= earliest_epoch_seconds && epoch_seconds <= latest_epoch_seconds;
    }

    // Seconds since 1970-01-01 00:00:00 of the same (unnamed) zone.
    int64_t to_epoch_seconds() const;
    static DateTime from_epoch_seconds(int64_t seconds);

    DateTime plus_seconds(int64_t seconds) const { return from_epoch_seconds(to_epoch_seconds() + seconds); }
    // Whole seconds from other to this (negative when this is earlier).
    int64_t seconds_since(const DateTime& other) const {
        return to_epoch_seconds() - other.to_epoch_seconds();
    }

    // "yyyy-MM-dd-HH-mm-ss", zero padded.
    std::string to_text() const;
    // Parses "yyyy-MM-dd-HH-mm-ss" strictly: six unsigned numbers, a real calendar date, a year of at
    // most four digits.
    static std::optional<DateTime> parse(std::string_view text);
    // "yyyy-MM-dd".
    std::string date_text() const;
    // 0 = Sunday ... 6 = Saturday.
    int day_of_week() const;

    auto operator<=>(const DateTime&) const = default;
};

int days_in_month(int year, int month);

}  // namespace engine
