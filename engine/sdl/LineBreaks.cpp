/*
 * Finds the places where text can be cut by running ICU's break iterator over the UTF-8 bytes.
 * Line breaks are a filtered choice of ICU's boundaries, while character boundaries are taken as
 * they come. If ICU can't be set up, each function falls back to a plain scan of the bytes.
 */
#include "engine/sdl/LineBreaks.h"

#include <unicode/ubrk.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <memory>

namespace engine {

namespace {

// Runs fn(boundary) for every boundary ICU finds, in byte offsets.
template <class F>
bool each_boundary(UBreakIteratorType type, std::string_view utf8, F&& fn) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UText, decltype(&utext_close)> text(
        utext_openUTF8(nullptr, utf8.data(), static_cast<int64_t>(utf8.size()), &status), &utext_close);
    std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> breaks(ubrk_open(type, "th", nullptr, 0, &status),
                                                                  &ubrk_close);
    // ICU calls do nothing once status holds a failure, so one check covers both opens. A false
    // return means fn was never called.
    if (U_FAILURE(status)) return false;
    ubrk_setUText(breaks.get(), text.get(), &status);
    if (U_FAILURE(status)) return false;
    for (int32_t b = ubrk_first(breaks.get()); b != UBRK_DONE; b = ubrk_next(breaks.get()))
        fn(static_cast<size_t>(b));
    return true;
}

UChar32 code_point_before(std::string_view s, size_t at) {
    int32_t i = static_cast<int32_t>(at);
    UChar32 c;
    U8_PREV(reinterpret_cast<const uint8_t*>(s.data()), 0, i, c);
    return c;
}

UChar32 code_point_at(std::string_view s, size_t at) {
    int32_t i = static_cast<int32_t>(at);
    UChar32 c;
    U8_NEXT(reinterpret_cast<const uint8_t*>(s.data()), i, static_cast<int32_t>(s.size()), c);
    return c;
}

bool is_thai(UChar32 c) {
    UErrorCode status = U_ZERO_ERROR;
    // A negative value marks malformed UTF-8 and counts as not Thai.
    return c >= 0 && uscript_getScript(c, &status) == USCRIPT_THAI;
}

}  // namespace

std::vector<size_t> line_break_opportunities(std::string_view utf8) {
    std::vector<size_t> out;
    bool ok = each_boundary(UBRK_LINE, utf8, [&](size_t b) {
        if (b == 0 || b >= utf8.size()) return;
        UChar32 before = code_point_before(utf8, b);
        // ICU also allows breaks after a hyphen or between kanji, and these are dropped. In "ab
        // cd" it reports 0, 3 and 5, and only 3 is kept.
        if (before == ' ' || before == '\t' || before == 0x3000 ||
            (is_thai(before) && is_thai(code_point_at(utf8, b)))) {
            out.push_back(b);
        }
    });
    if (ok) return out;
    // Without ICU's data, spaces still break.
    for (size_t i = 0; i + 1 < utf8.size(); ++i) {
        // Only the last space of a group gives a break, so "a  b" with two spaces yields 3. Spaces
        // at the very end yield none.
        if (utf8[i] == ' ' && utf8[i + 1] != ' ') out.push_back(i + 1);
    }
    return out;
}

std::vector<size_t> character_boundaries(std::string_view utf8) {
    std::vector<size_t> out;
    if (each_boundary(UBRK_CHARACTER, utf8, [&](size_t b) { out.push_back(b); })) return out;
    out.clear();
    for (size_t i = 0; i < utf8.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so only lead bytes count: a two-byte
        // letter followed by "a" gives 0 and 2, then the end, 3.
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) out.push_back(i);
    }
    out.push_back(utf8.size());
    return out;
}

}  // namespace engine
