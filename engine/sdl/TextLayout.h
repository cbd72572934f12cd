#pragma once
// Lines of a text: paragraphs split at line feeds, then, when wrapping,
// filled greedily up to a width at the allowed break points. Each line is a
// row of pieces, one face each, placed left to right. Widths come from a
// measuring function, so the layout is the same for every back end.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/sdl/FaceRuns.h"

namespace engine {

struct LaidPiece {
    size_t begin = 0, end = 0;  // bytes of the text
    Face face = Face::house;
    float x = 0, width = 0;
};

struct LaidLine {
    std::vector<LaidPiece> pieces;
    float width = 0;  // without trailing spaces
    // The line ends inside a word too wide for any line, between two letters of a script that is written
    // with spaces between its words (a cut between kanji or kana is how those lines always break).
    bool breaks_word = false;
};

using MeasureText = std::function<float(Face, std::string_view)>;

std::vector<LaidLine> lay_out_text(std::string_view text, const std::vector<FaceRun>& runs,
                                   const MeasureText& measure, bool wrap, float max_width);

}  // namespace engine
