/*
 * Turns catalog text into an optional value, empty when the text is refused. The two number
 * readers share parse_all, which trims, drops a plus sign and insists that from_chars uses up the
 * whole text; the flag reader trims and compares letters itself.
 */
#include "core/CatalogValues.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace catalog_values {

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// from_chars takes a leading "-" but not "+"; a "+" must not hide a second sign.
std::string_view without_plus(std::string_view text) {
    // "+5" becomes "5", while "+-5" and a lone "+" stay whole for from_chars to refuse.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') return text.substr(1);
    return text;
}

template <typename Number, typename... Format>
std::optional<Number> parse_all(std::string_view text, Format... format) {
    text = without_plus(trimmed(text));
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value, format...);
    // "12px" stops at the p and "99999999999" doesn't fit 32 bits, so neither gives a whole
    // number.
    if (error != std::errc{} || stop != end || text.empty()) return std::nullopt;
    return value;
}

// The second text must already be in lower case, since only the first is folded.
bool equals_ignoring_case(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<int32_t> parse_whole(std::string_view text) { return parse_all<int32_t>(text, 10); }

std::optional<float> parse_decimal(std::string_view text) {
    auto value = parse_all<float>(text, std::chars_format::general);
    // from_chars reads "inf" and "nan" as floats, so they are turned away here.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<bool> parse_flag(std::string_view text) {
    text = trimmed(text);
    if (equals_ignoring_case(text, "true")) return true;
    if (equals_ignoring_case(text, "false")) return false;
    return std::nullopt;
}

}  // namespace catalog_values
