/*
 * Converts between calendar fields and seconds since 1970 by way of a day count, and reads and
 * writes the dashed text form. The day arithmetic works in 400-year eras of 146097 days, with
 * years that begin in March, so that a leap day falls at the end of its year. Both directions must
 * keep the same offset of 719468 days.
 */
#include "engine/core/DateTime.h"

#include <charconv>
#include <cstdio>

namespace engine {

namespace {

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
int64_t days_from_civil(int64_t y, unsigned m, unsigned d) {
    // January and February count to the year before: 1970-01-01 is taken as year 1969, era 4, year
    // 369 of the era, day 306. That makes 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first: year -1 gives era -1,
    // not 0, and yoe stays within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool is_leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Rounds down, so second -1 falls on day -1 with 86399 seconds left, which is 23:59:59 of the day
// before.
int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int days_in_month(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && is_leap(year) ? 29 : days[month - 1];
}

int64_t DateTime::to_epoch_seconds() const {
    int64_t days = days_from_civil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::from_epoch_seconds(int64_t seconds) {
    int64_t days = floor_div(seconds, 86400);
    int64_t rest = seconds - days * 86400;
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(days - era * 146097);
    // The corrections take out leap days, so that a leap year's last day does not spill over: day
    // 1460 gives (1460 - 1) / 365 = 3, still year 3.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    DateTime t;
    // Undoes the March start: January and February go back to the next civil year.
    t.year = static_cast<int>(y + (m <= 2));
    t.month = static_cast<int>(m);
    t.day = static_cast<int>(d);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::string DateTime::to_text() const {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d-%02d-%02d-%02d", year, month, day, hour, minute,
                  second);
    return buffer;
}

std::string DateTime::date_text() const {
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
    return buffer;
}

int DateTime::day_of_week() const {
    int64_t days = days_from_civil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // Day 0 gives 11 % 7 = 4, Thursday. The 11 is 4 plus a spare 7 that keeps days before 1970
    // from going negative.
    return static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    int parts[6];
    size_t pos = 0;
    for (int i = 0; i < 6; ++i) {
        size_t end = text.find('-', pos);
        // The last number takes all the remaining text, so anything trailing fails the full-match
        // check below.
        if (i == 5) end = text.size();
        if (end == std::string_view::npos || end == pos) return std::nullopt;
        auto piece = text.substr(pos, end - pos);
        // from_chars would accept a minus sign, which the last piece can begin with.
        if (piece.front() == '-' || piece.front() == '+') return std::nullopt;
        auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), parts[i]);
        if (ec != std::errc() || ptr != piece.data() + piece.size()) return std::nullopt;
        pos = end + 1;
    }
    DateTime t{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
    // Digit counts are not checked, so "2024-2-9-0-0-0" parses too.
    if (t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > days_in_month(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59) {
        return std::nullopt;
    }
    return t;
}

}  // namespace engine
