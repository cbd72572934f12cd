// The race's relay messages: any bytes a peer sends are dropped or read as one of the eight kinds with a
// value inside its bounds (an index inside its catalog, a drawn skin, a score up to the highest, a finite
// time, a short text of valid UTF-8 with no control characters), and what was read sends as a text that
// reads back the same.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "core/catalog_counts.h"
#include "platform/backend/RequestTexts.h"
#include "race/RelayMessage.h"

namespace {

[[noreturn]] void fail(const char* what, std::span<const uint8_t> bytes) {
    std::fprintf(stderr, "relay_message: %s: %.*s\n", what, static_cast<int>(bytes.size()),
                 reinterpret_cast<const char*>(bytes.data()));
    std::abort();
}

bool below(int number, std::size_t count) { return number >= 0 && static_cast<std::size_t>(number) < count; }

bool sound_text(const std::string& text) {
    if (text.size() > relay::max_message_bytes || !backend::is_valid_utf8(text)) return false;
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == '&') return false;
    return true;
}

std::string sent_again(const relay::Message& m) {
    switch (m.kind) {
        case relay::Kind::nickname:
            return relay::nickname(m.text);
        case relay::Kind::emo:
            return relay::emo(m.text);
        case relay::Kind::score:
            return relay::score(m.number);
        case relay::Kind::over:
            return relay::over(m.time);
        default:
            return relay::look(m.kind, m.number);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const std::optional<relay::Message> read = relay::parse(bytes);
    if (!read) return 0;
    bool in_bounds = true;
    switch (read->kind) {
        case relay::Kind::clothes:
            in_bounds = below(read->number, catalog::clothes_num);
            break;
        case relay::Kind::neck:
            in_bounds = below(read->number, catalog::neck_num);
            break;
        case relay::Kind::hat:
            in_bounds = below(read->number, catalog::hat_num);
            break;
        case relay::Kind::skin:
            in_bounds =
                (read->number >= 0 && read->number <= 7) || (read->number >= 30 && read->number <= 35);
            break;
        case relay::Kind::score:
            in_bounds = read->number >= 0 && read->number <= relay::max_score;
            break;
        case relay::Kind::over:
            in_bounds = std::isfinite(read->time) && read->time >= 0;
            break;
        case relay::Kind::nickname:
            in_bounds = sound_text(read->text);
            break;
        case relay::Kind::emo:
            in_bounds = !read->text.empty() && sound_text(read->text);
            break;
    }
    if (!in_bounds) fail("accepted out of bounds", bytes);

    const std::string again = sent_again(*read);
    const std::optional<relay::Message> back =
        relay::parse(std::span(reinterpret_cast<const uint8_t*>(again.data()), again.size()));
    if (!back && again.size() <= relay::max_message_bytes) fail("what was read does not send", bytes);
    if (back && (back->kind != read->kind || back->number != read->number || back->text != read->text ||
                 back->time != read->time)) {
        fail("what was read sends as something else", bytes);
    }
    return 0;
}
