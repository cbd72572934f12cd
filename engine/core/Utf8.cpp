/*
 * Both public functions walk the text from the front, asking sequence_length how many bytes the
 * next valid character takes. The check stops at the first 0, while the repair replaces one byte
 * and goes on from the next.
 */
#include "engine/core/Utf8.h"

namespace engine {

namespace {

// The length of the valid sequence at the start of text; 0 when it starts with none.
size_t sequence_length(std::string_view text) {
    // front() needs a non-empty text, which the loops of both callers ensure.
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return 1;
    size_t length;
    unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms,
        // and 0xF5 and up lie beyond U+10FFFF.
        return 0;
    }
    // A sequence cut off by the end of the text counts as broken, and the bytes read below are
    // sure to exist.
    if (text.size() < length) return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < low || second > high) return 0;
    for (size_t k = 2; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if (next < 0x80 || next > 0xBF) return 0;
    }
    return length;
}

}  // namespace

bool is_valid_utf8(std::string_view text) {
    while (!text.empty()) {
        const size_t length = sequence_length(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string repaired_utf8(std::string_view text) {
    std::string repaired;
    repaired.reserve(text.size());
    while (!text.empty()) {
        const size_t length = sequence_length(text);
        if (length == 0) {
            repaired += "\xEF\xBF\xBD";
            // Only one byte is dropped, so a valid character right after a broken lead byte
            // survives. The cut-off pair E2 82 becomes two replacement characters.
            text.remove_prefix(1);
        } else {
            repaired.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return repaired;
}

}  // namespace engine
