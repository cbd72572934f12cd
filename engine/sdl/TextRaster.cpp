/*
 * Turns a text request into at most two textures of the same size, one of white glyphs and one of
 * glyphs in their span colours. measure_text and make_block share lay_out, so a measured box
 * matches the drawn one. make_block renders each laid piece to a surface, finds the rectangle
 * around them all, composites them into pixel buffers and uploads those. TextRaster caches the
 * result by the whole request and owns the textures until sweep or its destructor destroys them.
 */
#include "engine/sdl/TextRaster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/sdl/TextLayout.h"

namespace engine {

namespace {

// A rendered piece waiting to be composited. It owns its surface, which make_block frees after
// copying it; `span` points into the request, so it must not outlive that.
struct PlacedPiece {
    SDL_Surface* surface;
    int x, y;
    const ColorSpan* span;  // null: the text's own colour
};

// Runs cut where a colour span begins or ends, so that each laid piece has one colour.
std::vector<FaceRun> cut_at_spans(std::vector<FaceRun> runs, const std::vector<ColorSpan>& spans) {
    if (spans.empty()) return runs;
    std::vector<FaceRun> cut;
    for (const FaceRun& run : runs) {
        size_t from = run.begin;
        for (const ColorSpan& span : spans) {
            for (size_t edge : {span.begin, span.end}) {
                // Only edges strictly inside what is left of the run cut it, so no empty run
                // appears. A run 0 to 10 with a span 3 to 6 becomes 0 to 3, 3 to 6 and 6 to 10.
                if (edge > from && edge < run.end) {
                    cut.push_back({from, edge, run.face});
                    from = edge;
                }
            }
        }
        cut.push_back({from, run.end, run.face});
    }
    return cut;
}

// The end byte is outside the span, and where spans overlap the first one wins. Since runs are cut
// at span edges, a piece's first byte is enough to find its colour.
const ColorSpan* span_of(const std::vector<ColorSpan>& spans, size_t byte) {
    for (const ColorSpan& span : spans) {
        if (byte >= span.begin && byte < span.end) return &span;
    }
    return nullptr;
}

SDL_Texture* glyph_texture(SDL_Renderer* renderer, const std::vector<uint32_t>& argb, int width, int height) {
    SDL_Surface* glyphs = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!glyphs) return nullptr;
    for (int y = 0; y < height; ++y) {
        // Rows are copied one by one because the surface's pitch may be wider than the row's
        // pixels.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(glyphs->pixels) + y * glyphs->pitch);
        std::copy_n(argb.data() + static_cast<size_t>(y) * width, width, row);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, glyphs);
    SDL_FreeSurface(glyphs);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

bool only_spaces(std::string_view s) { return s.find_first_not_of(" \t") == std::string_view::npos; }

// A rendered piece laid over what is already there, in its colour (0xRRGGBBAA; white for the text's own).
void composite(const SDL_Surface* piece, int at_x, int at_y, uint32_t rgba, std::vector<uint32_t>& argb,
               int width) {
    const uint32_t rgb = rgba >> 8, opacity = rgba & 0xFF;
    for (int y = 0; y < piece->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(piece->pixels) + y * piece->pitch);
        uint32_t* out = argb.data() + static_cast<size_t>(at_y + y) * width + at_x;
        for (int x = 0; x < piece->w; ++x) {
            // Only the glyph's alpha is read, scaled by the span's opacity: 200 at opacity 128
            // gives 100. The colour comes from `rgba` alone.
            const uint32_t a = (row[x] >> 24) * opacity / 255;
            if (a == 0) continue;
            const uint32_t under = out[x] >> 24;
            // Coverage adds up as in an "over" blend, so overlapping pieces do not erase each
            // other: 128 over 128 gives 128 + 63 = 191. The colour is replaced, not mixed.
            out[x] = (a + under * (255 - a) / 255) << 24 | rgb;
        }
    }
}

struct Laid {
    std::vector<LaidLine> lines;
    TextMeasure measure;
};

// `primary` must not be null; both callers check it first. It sets the line height even for lines
// whose pieces use other faces.
Laid lay_out(FontLibrary& fonts, TTF_Font* primary, const TextRequest& request) {
    Laid laid;
    const std::string& text = request.text;
    auto runs = cut_at_spans(
        split_into_face_runs(text, request.face, [&](Face f, char32_t c) { return fonts.has_glyph(f, c); }),
        request.spans);
    MeasureText measure = [&](Face f, std::string_view piece) -> float {
        TTF_Font* font = fonts.font(f, request.style);
        int w = 0, h = 0;
        // A piece whose font is missing or cannot be measured takes no width. The view is copied
        // to a string because SDL_ttf needs a terminating zero.
        if (!font || TTF_SizeUTF8(font, std::string(piece).c_str(), &w, &h) != 0) return 0;
        return static_cast<float>(w);
    };
    laid.lines = lay_out_text(text, runs, measure, request.wrap, static_cast<float>(request.wrap_width));
    float skip = TTF_FontLineSkip(primary) * std::max(0.0f, request.line_spacing);
    for (const auto& line : laid.lines) {
        laid.measure.box_width = std::max(laid.measure.box_width, line.width);
        if (line.breaks_word) laid.measure.every_word_whole = false;
    }
    // The last line adds its full height rather than a skip: three lines with a skip of 20 and a
    // height of 24 make 64. lay_out_text gives at least one line, so the unsigned `size() - 1`
    // cannot wrap.
    laid.measure.box_height = std::max(0.0f, (laid.lines.size() - 1) * skip) + TTF_FontHeight(primary);
    return laid;
}

bool every_letter_drawn(FontLibrary& fonts, std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? byte : byte & (0x3F >> (length - 1));
        for (size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        // Spaces and control characters need no glyph, so a face lacking them does not count
        // against the text.
        if (code <= ' ') continue;
        if (!fonts.has_glyph(Face::house, code) && !fonts.has_glyph(Face::japanese, code) &&
            !fonts.has_glyph(Face::thai, code))
            return false;
    }
    return true;
}

void destroy(const TextBlock& block) {
    if (block.texture) SDL_DestroyTexture(block.texture);
    if (block.spans_texture) SDL_DestroyTexture(block.spans_texture);
}

}  // namespace

TextMeasure measure_text(FontLibrary& fonts, const TextRequest& request) {
    TTF_Font* primary = fonts.font(request.face, request.style);
    // Without the request's own font nothing can be measured, so both flags come back false beside
    // an empty box.
    if (!primary) return {0, 0, false, false};
    TextMeasure measure = lay_out(fonts, primary, request).measure;
    measure.every_letter_drawn = every_letter_drawn(fonts, request.text);
    return measure;
}

// SDL textures belong to their renderer, so the renderer must still exist here.
TextRaster::~TextRaster() {
    for (auto& [request, entry] : blocks_) destroy(entry.block);
}

// The reference points into the cache and is good until a sweep drops the block. A block that
// could not be made is cached as well, so a failure is not retried on every call.
const TextBlock& TextRaster::block(const TextRequest& request) {
    auto it = blocks_.find(request);
    if (it == blocks_.end()) it = blocks_.emplace(request, Entry{make_block(request)}).first;
    it->second.last_used = sweeps_;
    return it->second.block;
}

void TextRaster::sweep(int age) {
    ++sweeps_;
    std::erase_if(blocks_, [&](auto& entry) {
        // With an age of 1, a block last used at sweep count 5 survives the sweep that makes it 6
        // and goes at 7. Asking for a block again renews it.
        if (sweeps_ - entry.second.last_used <= age) return false;
        destroy(entry.second.block);
        return true;
    });
}

TextBlock TextRaster::make_block(const TextRequest& request) {
    TextBlock block;
    TTF_Font* primary = fonts_.font(request.face, request.style);
    if (!primary) return block;
    const std::string& text = request.text;
    Laid laid = lay_out(fonts_, primary, request);
    const auto& lines = laid.lines;
    block.box_width = laid.measure.box_width;
    block.box_height = laid.measure.box_height;
    // The same step as in lay_out; if the two differ, the lines no longer fill box_height.
    float skip = TTF_FontLineSkip(primary) * std::max(0.0f, request.line_spacing);
    int ascent = TTF_FontAscent(primary);
    block.caret_height = static_cast<float>(TTF_FontHeight(primary));
    block.caret_x = block.box_width * request.horizontal / 2.0f;
    if (!lines.empty()) {
        // After the last line's letters and the spaces typed after them, which the line's width leaves out.
        const LaidLine& last = lines.back();
        const size_t end = last.pieces.empty() ? text.size() : last.pieces.back().end;
        int spaces = 0, h = 0;
        if (end < text.size()) TTF_SizeUTF8(primary, text.substr(end).c_str(), &spaces, &h);
        block.caret_x = (block.box_width - last.width) * request.horizontal / 2.0f + last.width + spaces;
        block.caret_y = (lines.size() - 1) * skip;
    }

    std::vector<PlacedPiece> placed;
    for (size_t i = 0; i < lines.size(); ++i) {
        // All faces on a line share the primary font's baseline. Each piece's top is the baseline
        // less its own ascent, so with a primary ascent of 20 a face with 16 starts 4 pixels
        // lower.
        float baseline = i * skip + ascent;
        float line_x = (block.box_width - lines[i].width) * request.horizontal / 2.0f;
        for (const auto& piece : lines[i].pieces) {
            std::string_view s = std::string_view(text).substr(piece.begin, piece.end - piece.begin);
            TTF_Font* font = fonts_.font(piece.face, request.style);
            if (!font || only_spaces(s)) continue;
            SDL_Surface* rendered =
                TTF_RenderUTF8_Blended(font, std::string(s).c_str(), SDL_Color{255, 255, 255, 255});
            if (!rendered) continue;
            // composite reads 32-bit pixels with alpha in the top byte, so the surface is brought
            // to that format whatever SDL_ttf returned.
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(rendered);
            if (!argb) continue;
            placed.push_back({argb, static_cast<int>(std::lround(line_x + piece.x)),
                              static_cast<int>(std::lround(baseline - TTF_FontAscent(font))),
                              span_of(request.spans, piece.begin)});
        }
    }
    if (placed.empty()) return block;

    // The rectangle around the glyphs can differ from the line box. A face with a larger ascent
    // than the primary one reaches above it, so texture_x and texture_y may be negative.
    int x0 = placed[0].x, y0 = placed[0].y, x1 = x0, y1 = y0;
    for (const auto& p : placed) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x + p.surface->w);
        y1 = std::max(y1, p.y + p.surface->h);
    }
    int width = x1 - x0, height = y1 - y0;
    // Clear pixels here are white with zero alpha, as linear scaling mixes in the colour of
    // neighbouring pixels and black would darken the letters' edges.
    std::vector<uint32_t> own(static_cast<size_t>(width) * height, 0xFFFFFF), coloured;
    for (const auto& p : placed) {
        SDL_LockSurface(p.surface);
        if (p.span) {
            if (coloured.empty()) coloured.assign(own.size(), 0);
            composite(p.surface, p.x - x0, p.y - y0, p.span->rgba, coloured, width);
        } else {
            composite(p.surface, p.x - x0, p.y - y0, 0xFFFFFFFF, own, width);
        }
        SDL_UnlockSurface(p.surface);
        SDL_FreeSurface(p.surface);
    }
    // When every piece has a span, `own` holds nothing visible and no texture is made of it.
    const bool own_letters = std::any_of(placed.begin(), placed.end(), [](auto& p) { return !p.span; });
    if (own_letters) block.texture = glyph_texture(renderer_, own, width, height);
    if (!coloured.empty()) block.spans_texture = glyph_texture(renderer_, coloured, width, height);
    // If neither upload worked, the texture's size and place stay zero while the box and caret
    // remain valid for layout.
    if (!block.texture && !block.spans_texture) return block;
    block.texture_width = width;
    block.texture_height = height;
    block.texture_x = static_cast<float>(x0);
    block.texture_y = static_cast<float>(y0);
    return block;
}

}  // namespace engine
