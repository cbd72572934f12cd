/*
 * Reads and writes the short texts the two racers exchange. parse splits a relay at its "&", finds
 * the kind in kind_names and checks the value by that kind's rule, giving nothing at the first
 * failure. The functions after it build the texts to send, and look takes its names from the same
 * table that parse reads.
 */
#include "race/RelayMessage.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "core/catalog_counts.h"
#include "platform/backend/RequestTexts.h"

namespace relay {
namespace {

// In the order of the enum Kind: kind_of turns a position into a Kind and look turns a Kind into a
// position, so a new kind must go to the same place in both.
constexpr std::string_view kind_names[] = {"clothes",  "neck",  "hat",  "skin",
                                           "nickname", "score", "over", "emo"};

std::optional<Kind> kind_of(std::string_view name) {
    for (size_t k = 0; k < std::size(kind_names); ++k)
        if (kind_names[k] == name) return static_cast<Kind>(k);
    return std::nullopt;
}

// Plain decimal digits only, read whole into [0, limit].
std::optional<int> whole_number(std::string_view value, int limit) {
    // Nine digits at most keep the number within an int (999999999), so the conversion below
    // cannot overflow. Leading zeros pass: "007" reads as 7.
    if (value.empty() || value.size() > 9) return std::nullopt;
    for (char c : value)
        if (c < '0' || c > '9') return std::nullopt;
    int number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    if (number > limit) return std::nullopt;
    return number;
}

// A finite decimal number with a point ("9.5", "1e+06", "1000000"), read whole.
std::optional<float> time_value(std::string_view value) {
    if (value.empty() || value.size() > 32) return std::nullopt;
    float time = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), time);
    // The end check refuses a number with something after it, such as "9.5x".
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    // from_chars also accepts "inf" and "nan", which the finite check turns away.
    if (!std::isfinite(time) || time < 0) return std::nullopt;
    return time;
}

// Valid UTF-8 (no overlong forms, no surrogates) without control characters.
bool sound_text(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    return backend::is_valid_utf8(text);
}

// The skins the pets' art holds: 0 to 7 and 30 to 35.
bool known_skin(int skin) { return skin <= 7 || (skin >= 30 && skin <= 35); }

constexpr int last_index(std::size_t count) { return static_cast<int>(count) - 1; }

}  // namespace

int emoticon_index(const std::string& name) {
    for (size_t k = 0; k < std::size(emoticons); ++k)
        if (name == emoticons[k]) return static_cast<int>(k);
    return -1;
}

// Works on a view of the caller's bytes; only a nickname or an emoticon name is copied, into the
// message, so the result does not depend on the buffer.
std::optional<Message> parse(std::span<const uint8_t> bytes) {
    if (bytes.size() > max_message_bytes) return std::nullopt;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const size_t mark = text.find('&');
    if (mark == std::string_view::npos) return std::nullopt;
    const std::optional<Kind> kind = kind_of(text.substr(0, mark));
    if (!kind) return std::nullopt;
    std::string_view value = text.substr(mark + 1);
    // "score&12&x" reads as 12, and a nickname that contains "&" is cut there. Without a second
    // "&" the whole value stays.
    value = value.substr(0, value.find('&'));  // further pieces are ignored
    if (!sound_text(value)) return std::nullopt;

    Message message{*kind};
    std::optional<int> number;
    switch (*kind) {
        case Kind::clothes:
            number = whole_number(value, last_index(catalog::clothes_num));
            break;
        case Kind::neck:
            number = whole_number(value, last_index(catalog::neck_num));
            break;
        case Kind::hat:
            number = whole_number(value, last_index(catalog::hat_num));
            break;
        case Kind::skin:
            number = whole_number(value, 35);
            // The limit of 35 alone would let through the gap from 8 to 29.
            if (number && !known_skin(*number)) return std::nullopt;
            break;
        case Kind::score:
            number = whole_number(value, max_score);
            break;
        case Kind::over: {
            const std::optional<float> time = time_value(value);
            if (!time) return std::nullopt;
            message.time = *time;
            return message;
        }
        case Kind::nickname:
        case Kind::emo:
            // An empty nickname is accepted, an empty emoticon name is not. The name is not
            // compared with the emoticons here; emoticon_index gives -1 for an unknown one.
            if (value.empty() && *kind == Kind::emo) return std::nullopt;
            message.text = std::string(value);
            return message;
    }
    // Reached by the whole-number kinds only, whose failed reads all end here.
    if (!number) return std::nullopt;
    message.number = *number;
    return message;
}

std::string look(Kind kind, int index) {
    return std::string(kind_names[static_cast<size_t>(kind)]) + "&" + std::to_string(index);
}
std::string nickname(const std::string& name) { return "nickname&" + name; }
std::string score(int score) { return "score&" + std::to_string(score); }

// Tries one significant digit, then more, until the text reads back as the same float; nine are
// enough for any finite float. 9.5 needs two digits, while 10 goes out as "over&1e+01", a form
// time_value accepts.
std::string over(float time) {
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(time));
        float back = 0;
        std::string_view view(text);
        std::from_chars(view.data(), view.data() + view.size(), back);
        if (back == time) break;
    }
    return std::string("over&") + text;
}

// Finite and not negative, so the other side's parse accepts it as a finish time.
std::string over_leaving() { return "over&1000000"; }
std::string emo(const std::string& name) { return "emo&" + name; }

}  // namespace relay
