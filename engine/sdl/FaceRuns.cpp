/*
 * Cuts a text into runs by choosing a face for one code point after another, lengthening the last
 * run while the face stays the same. The runs cover every byte in order without gaps, and
 * neighbours differ in face. An empty text gives no runs.
 */
#include "engine/sdl/FaceRuns.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

namespace engine {

namespace {

// Characters drawn as part of the one before them.
bool attaches_to_previous(UChar32 c) {
    auto category = U_GET_GC_MASK(c);
    // Besides the combining marks, these are the zero-width non-joiner and joiner and the
    // variation selectors.
    return (category & (U_GC_MN_MASK | U_GC_ME_MASK | U_GC_MC_MASK)) != 0 || c == 0x200C || c == 0x200D ||
           (c >= 0xFE00 && c <= 0xFE0F);
}

// The order of the tests decides: Thai and kanji go to their own faces even when the primary has
// them, and the primary also takes what no face covers.
Face face_for(UChar32 c, Face primary, const Face* previous, const FaceCoverage& covers) {
    UErrorCode status = U_ZERO_ERROR;
    UScriptCode script = uscript_getScript(c, &status);
    if (script == USCRIPT_THAI && covers(Face::thai, c)) return Face::thai;
    if (script == USCRIPT_HAN && covers(Face::japanese, c)) return Face::japanese;
    bool neutral = script == USCRIPT_COMMON || script == USCRIPT_INHERITED;
    if (neutral && previous && covers(*previous, c)) return *previous;
    if (covers(primary, c)) return primary;
    for (Face f : {Face::house, Face::japanese, Face::thai}) {
        if (covers(f, c)) return f;
    }
    return primary;
}

}  // namespace

std::vector<FaceRun> split_into_face_runs(std::string_view utf8, Face primary, const FaceCoverage& covers) {
    std::vector<FaceRun> runs;
    const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
    int32_t length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length;) {
        int32_t start = i;
        UChar32 c;
        U8_NEXT(s, i, length, c);
        // U8_NEXT gives a negative value for malformed bytes; as U+FFFD they still get a face and
        // stay in a run.
        if (c < 0) c = 0xFFFD;
        Face* previous = runs.empty() ? nullptr : &runs.back().face;
        Face face = previous && attaches_to_previous(c) ? *previous : face_for(c, primary, previous, covers);
        if (previous && face == *previous) {
            runs.back().end = static_cast<size_t>(i);
        } else {
            runs.push_back({static_cast<size_t>(start), static_cast<size_t>(i), face});
        }
    }
    return runs;
}

}  // namespace engine
