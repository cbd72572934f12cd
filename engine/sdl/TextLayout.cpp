/*
 * Splits a text into paragraphs and fills lines greedily, giving byte ranges and positions without
 * drawing anything. lay_out_text cuts at line feeds and hands each paragraph to Layout, which
 * tries the break points in order and emits a line when the next stretch no longer fits. A stretch
 * too wide for a whole line is cut between characters. Widths ignore trailing blanks throughout,
 * so the spaces at a break never push a word down.
 */
#include "engine/sdl/TextLayout.h"

#include "engine/sdl/LineBreaks.h"

namespace engine {

namespace {

// Reads one UTF-8 character whose first byte is at `at`. The lead byte gives the length and its
// low bits: E3 81 82 has length 3, starts as 3, then becomes 0xC1 and 0x3042. A sequence cut off
// by the end of the text stops early instead of reading past it.
char32_t code_point_at(std::string_view text, size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? byte : byte & (0x3F >> (length - 1));
    for (size_t k = 1; k < length && at + k < text.size(); ++k)
        code = (code << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    return code;
}

// Needs `at` above 0, as it steps back before it looks; it then skips continuation bytes
// (10xxxxxx) to the character's first byte.
size_t code_point_before(std::string_view text, size_t at) {
    do --at;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    return at;
}

// Kanji, kana and their punctuation and full-width forms: lines of these break between any two.
bool breaks_anywhere(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }

class Layout {
  public:
    Layout(std::string_view text, const std::vector<FaceRun>& runs, const MeasureText& measure,
           float max_width)
        : text_(text), runs_(runs), measure_(measure), max_width_(max_width) {}

    void paragraph(size_t begin, size_t end, bool wrap) {
        if (!wrap) {
            emit(begin, end);
            return;
        }
        std::vector<size_t> stops = line_break_opportunities(text_.substr(begin, end - begin));
        for (auto& s : stops) s += begin;
        stops.push_back(end);
        // `start` opens the unfinished line and `fit` is the furthest stop known to fit on it.
        // With 10-pixel characters, a width of 50 and stops 3, 6 and 8 in "aa bb cc", stops 3 and
        // 6 fit, 8 does not, so bytes 0 to 6 are emitted and the last line starts at 6.
        size_t start = begin, fit = begin;
        for (size_t stop : stops) {
            if (fits(start, stop)) {
                fit = stop;
                continue;
            }
            if (fit > start) {
                emit(start, fit);
                start = fit;
                if (fits(start, stop)) {
                    fit = stop;
                    continue;
                }
            }
            // Even a line of its own is too narrow for this stretch. What is left after the cuts
            // stays open, so following words can still join it.
            start = cut_between_characters(start, stop);
            fit = stop;
        }
        emit(start, end);
    }

    std::vector<LaidLine> lines;

  private:
    size_t trim(size_t begin, size_t end) const {
        while (end > begin && (text_[end - 1] == ' ' || text_[end - 1] == '\t')) --end;
        return end;
    }

    std::vector<LaidPiece> pieces(size_t begin, size_t end) const {
        std::vector<LaidPiece> out;
        float x = 0;
        for (const FaceRun& run : runs_) {
            size_t b = std::max(begin, run.begin), e = std::min(end, run.end);
            if (b >= e) continue;
            float w = measure_(run.face, text_.substr(b, e - b));
            out.push_back({b, e, run.face, x, w});
            x += w;
        }
        return out;
    }

    float width(size_t begin, size_t end) const {
        float w = 0;
        for (const auto& p : pieces(begin, trim(begin, end))) w += p.width;
        return w;
    }

    // The small slack keeps rounding in the summed float widths from breaking a line that fits
    // exactly.
    bool fits(size_t begin, size_t end) const { return width(begin, end) <= max_width_ + 0.01f; }

    void emit(size_t begin, size_t end) {
        LaidLine line;
        line.pieces = pieces(begin, trim(begin, end));
        for (const auto& p : line.pieces) line.width = p.x + p.width;
        lines.push_back(std::move(line));
    }

    // A word wider than the line: whole lines of as many characters as fit
    // (at least one each); returns where the unfinished last line begins.
    size_t cut_between_characters(size_t begin, size_t end) {
        std::vector<size_t> bounds = character_boundaries(text_.substr(begin, end - begin));
        size_t start = begin, last = begin;
        for (size_t b : bounds) {
            size_t at = begin + b;
            if (at <= start) continue;
            // With 10-pixel characters and a width of 30, "abcdefgh" emits bytes 0 to 3 and 3 to
            // 6, then returns 6. Requiring `last > start` lets a single character wider than the
            // line stand alone instead of emitting an empty line.
            if (!fits(start, at) && last > start) {
                emit(start, last);
                lines.back().breaks_word =
                    !breaks_anywhere(code_point_at(text_, last)) &&
                    !breaks_anywhere(code_point_at(text_, code_point_before(text_, last)));
                start = last;
            }
            last = at;
        }
        return start;
    }

    std::string_view text_;
    const std::vector<FaceRun>& runs_;
    const MeasureText& measure_;
    float max_width_;
};

}  // namespace

std::vector<LaidLine> lay_out_text(std::string_view text, const std::vector<FaceRun>& runs,
                                   const MeasureText& measure, bool wrap, float max_width) {
    Layout layout(text, runs, measure, max_width);
    size_t begin = 0;
    while (true) {
        size_t end = text.find('\n', begin);
        size_t stop = end == std::string_view::npos ? text.size() : end;
        size_t content_end = stop > begin && text[stop - 1] == '\r' ? stop - 1 : stop;
        layout.paragraph(begin, content_end, wrap);
        // Tested after the paragraph is laid out, so an empty text still gives one line and a
        // final line feed gives an empty last one.
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    return std::move(layout.lines);
}

}  // namespace engine
