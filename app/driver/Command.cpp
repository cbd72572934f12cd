/*
 * Cuts a driver line at spaces and tabs and remembers where each word began, so a command can take
 * single words or the untouched tail of the line. The parse functions accept a word only when the
 * number uses all of it. The remaining helpers shape text for replies.
 */
#include "app/driver/Command.h"

#include <charconv>

namespace app {

Command::Command(std::string line) : line_(std::move(line)) {
    size_t i = 0;
    while (i < line_.size()) {
        while (i < line_.size() && (line_[i] == ' ' || line_[i] == '\t')) ++i;
        if (i >= line_.size()) break;
        size_t start = i;
        while (i < line_.size() && line_[i] != ' ' && line_[i] != '\t') ++i;
        starts_.push_back(start);
        words_.push_back(line_.substr(start, i - start));
    }
}

// For "set a  b c" the starts are 0, 4, 7 and 9, so rest_from(1) gives "a  b c" with both spaces
// kept.
std::string Command::rest_from(size_t i) const { return i < starts_.size() ? line_.substr(starts_[i]) : ""; }

std::optional<long long> parse_whole(std::string_view word) {
    long long v = 0;
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // "12x" stops before the end of the word, and a number too large for the type sets ec; both
    // give nullopt.
    if (ec != std::errc() || p != word.data() + word.size() || word.empty()) return std::nullopt;
    return v;
}

std::optional<double> parse_decimal(std::string_view word) {
    double v = 0;
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || p != word.data() + word.size() || word.empty()) return std::nullopt;
    return v;
}

std::string first_line(const std::string& text, const std::string& fallback) {
    std::string line = text.substr(0, text.find('\n'));
    return line.empty() ? fallback : line;
}

std::string format_float(float value) {
    char buffer[64];
    auto [p, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, p) : "nan";
}

}  // namespace app
