/*
 * Converts lists to comma-terminated text and cuts such text back into pieces, which the parse
 * functions turn into numbers. Elements are not escaped, so a string containing a comma comes back
 * as two pieces.
 */
#include "core/list_text.h"

#include <charconv>
#include <cmath>

namespace list_text {

std::string format_float(float value) {
    char buffer[32];
    // Seven significant digits: 12345678 becomes "1.234568e+07", and the loop below makes the
    // exponent sign "E".
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7).ptr;
    std::string text(buffer, end);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

int parse_int(std::string_view piece) {
    int value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece must be consumed, so "12x", an empty piece and a number too large for int
    // all give 0.
    return error == std::errc() && end == piece.data() + piece.size() ? value : 0;
}

float parse_float(std::string_view piece) {
    float value = 0.0f;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    bool whole_piece = error == std::errc() && end == piece.data() + piece.size();
    // from_chars accepts "inf" and "nan" as floats, so they are filtered out here.
    return whole_piece && std::isfinite(value) ? value : 0.0f;
}

namespace {

template <class T, class Format>
std::string join_with(std::span<const T> elements, Format format) {
    std::string text;
    for (const auto& element : elements) {
        text += format(element);
        text += ',';
    }
    return text;
}

}  // namespace

std::string join(std::span<const std::string> elements) {
    // The explicit reference return type avoids copying each string before it is appended.
    return join_with(elements, [](const std::string& element) -> const std::string& { return element; });
}

std::string join(std::span<const int> elements) {
    return join_with(elements, [](int element) { return std::to_string(element); });
}

std::string join(std::span<const float> elements) { return join_with(elements, format_float); }

std::string join(std::span<const bool> elements) {
    return join_with(elements, [](bool element) { return element ? "True" : "False"; });
}

std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a" and an empty piece, and drops "b". The pieces are views into the caller's
    // text, which must outlive them.
    for (size_t comma; (comma = text.find(',')) != std::string_view::npos; text.remove_prefix(comma + 1)) {
        pieces.push_back(text.substr(0, comma));
    }
    return pieces;
}

}  // namespace list_text
