/*
 * Turns epoch seconds into the service's fixed-width UTC texts and reads such a text back into its
 * calendar parts. Both writers share the same date layout; the reader checks the shape first, then
 * the digits, the ending and the calendar ranges, and answers nullopt at the first failure.
 */
#include "platform/backend/ServerTime.h"

#include <charconv>
#include <cstdio>

namespace backend {

std::string format_utc_time(int64_t epoch_seconds) {
    engine::DateTime t = engine::DateTime::from_epoch_seconds(epoch_seconds);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.000Z", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

std::string format_in_date(int64_t epoch_seconds, int64_t sequence) {
    engine::DateTime t = engine::DateTime::from_epoch_seconds(epoch_seconds);
    char text[64];
    // Zero padding makes text order follow number order up to twelve digits: sequence 42 ends in
    // "-000000000042", which sorts before "-000000000100".
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ-%012lld", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, static_cast<long long>(sequence));
    return text;
}

std::optional<engine::DateTime> parse_utc_time(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss then an optional fraction and a UTC marker.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    // Digits only: from_chars would take "-1" as an hour.
    auto number = [&](size_t at, size_t width, int& out) {
        for (size_t i = at; i < at + width; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
        }
        auto [end, error] = std::from_chars(text.data() + at, text.data() + at + width, out);
        return error == std::errc() && end == text.data() + at + width;
    };
    engine::DateTime t;
    if (!number(0, 4, t.year) || !number(5, 2, t.month) || !number(8, 2, t.day) || !number(11, 2, t.hour) ||
        !number(14, 2, t.minute) || !number(17, 2, t.second))
        return std::nullopt;
    std::string_view rest = text.substr(19);
    if (!rest.empty() && rest.front() == '.') {
        // Starts past the dot: ".123Z" counts to 4 and leaves "Z", while ".Z" stays at 1 and is
        // refused. The fraction's value is dropped.
        size_t digits = 1;
        while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
        if (digits == 1) return std::nullopt;
        rest.remove_prefix(digits);
    }
    if (rest != "Z" && rest != "+00:00") return std::nullopt;
    // The month is checked before days_in_month is asked about it. February 30 and second 60 are
    // both refused.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > engine::days_in_month(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59)
        return std::nullopt;
    return t;
}

}  // namespace backend
