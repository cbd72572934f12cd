#include "engine/sdl/TextRaster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/sdl/TextLayout.h"

namespace engine {

namespace {

struct PlacedPiece {
    SDL_Surface* surface;
    int x, y;
};

bool only_spaces(std::string_view s) { return s.find_first_not_of(" \t") == std::string_view::npos; }

// Glyph coverage of a rendered piece laid over what is already there.
void composite_alpha(const SDL_Surface* piece, int at_x, int at_y, std::vector<uint8_t>& alpha, int width) {
    for (int y = 0; y < piece->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(piece->pixels) + y * piece->pitch);
        uint8_t* out = alpha.data() + static_cast<size_t>(at_y + y) * width + at_x;
        for (int x = 0; x < piece->w; ++x) {
            uint32_t a = row[x] >> 24;
            out[x] = static_cast<uint8_t>(a + out[x] * (255 - a) / 255);
        }
    }
}

struct Laid {
    std::vector<LaidLine> lines;
    TextMeasure measure;
};

Laid lay_out(FontLibrary& fonts, TTF_Font* primary, const TextRequest& request) {
    Laid laid;
    const std::string& text = request.text;
    auto runs =
        split_into_face_runs(text, request.face, [&](Face f, char32_t c) { return fonts.has_glyph(f, c); });
    MeasureText measure = [&](Face f, std::string_view piece) -> float {
        TTF_Font* font = fonts.font(f, request.style);
        int w = 0, h = 0;
        if (!font || TTF_SizeUTF8(font, std::string(piece).c_str(), &w, &h) != 0) return 0;
        return static_cast<float>(w);
    };
    laid.lines = lay_out_text(text, runs, measure, request.wrap, static_cast<float>(request.wrap_width));
    float skip = TTF_FontLineSkip(primary) * std::max(0.0f, request.line_spacing);
    for (const auto& line : laid.lines) laid.measure.box_width = std::max(laid.measure.box_width, line.width);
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
        if (code <= ' ') continue;
        if (!fonts.has_glyph(Face::house, code) && !fonts.has_glyph(Face::japanese, code) &&
            !fonts.has_glyph(Face::thai, code))
            return false;
    }
    return true;
}

}  // namespace

TextMeasure measure_text(FontLibrary& fonts, const TextRequest& request) {
    TTF_Font* primary = fonts.font(request.face, request.style);
    if (!primary) return {0, 0, false};
    TextMeasure measure = lay_out(fonts, primary, request).measure;
    measure.every_letter_drawn = every_letter_drawn(fonts, request.text);
    return measure;
}

TextRaster::~TextRaster() {
    for (auto& [request, entry] : blocks_) {
        if (entry.block.texture) SDL_DestroyTexture(entry.block.texture);
    }
}

const TextBlock& TextRaster::block(const TextRequest& request) {
    auto it = blocks_.find(request);
    if (it == blocks_.end()) it = blocks_.emplace(request, Entry{make_block(request)}).first;
    it->second.last_used = sweeps_;
    return it->second.block;
}

void TextRaster::sweep(int age) {
    ++sweeps_;
    std::erase_if(blocks_, [&](auto& entry) {
        if (sweeps_ - entry.second.last_used <= age) return false;
        if (entry.second.block.texture) SDL_DestroyTexture(entry.second.block.texture);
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
    float skip = TTF_FontLineSkip(primary) * std::max(0.0f, request.line_spacing);
    int ascent = TTF_FontAscent(primary);

    std::vector<PlacedPiece> placed;
    for (size_t i = 0; i < lines.size(); ++i) {
        float baseline = i * skip + ascent;
        float line_x = (block.box_width - lines[i].width) * request.horizontal / 2.0f;
        for (const auto& piece : lines[i].pieces) {
            std::string_view s = std::string_view(text).substr(piece.begin, piece.end - piece.begin);
            TTF_Font* font = fonts_.font(piece.face, request.style);
            if (!font || only_spaces(s)) continue;
            SDL_Surface* rendered =
                TTF_RenderUTF8_Blended(font, std::string(s).c_str(), SDL_Color{255, 255, 255, 255});
            if (!rendered) continue;
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(rendered);
            if (!argb) continue;
            placed.push_back({argb, static_cast<int>(std::lround(line_x + piece.x)),
                              static_cast<int>(std::lround(baseline - TTF_FontAscent(font)))});
        }
    }
    if (placed.empty()) return block;

    int x0 = placed[0].x, y0 = placed[0].y, x1 = x0, y1 = y0;
    for (const auto& p : placed) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x + p.surface->w);
        y1 = std::max(y1, p.y + p.surface->h);
    }
    int width = x1 - x0, height = y1 - y0;
    std::vector<uint8_t> alpha(static_cast<size_t>(width) * height, 0);
    for (const auto& p : placed) {
        SDL_LockSurface(p.surface);
        composite_alpha(p.surface, p.x - x0, p.y - y0, alpha, width);
        SDL_UnlockSurface(p.surface);
        SDL_FreeSurface(p.surface);
    }
    SDL_Surface* glyphs = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!glyphs) return block;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(glyphs->pixels) + y * glyphs->pitch);
        for (int x = 0; x < width; ++x)
            row[x] = static_cast<uint32_t>(alpha[static_cast<size_t>(y) * width + x]) << 24 | 0xFFFFFF;
    }
    block.texture = SDL_CreateTextureFromSurface(renderer_, glyphs);
    SDL_FreeSurface(glyphs);
    if (!block.texture) return block;
    SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(block.texture, SDL_ScaleModeLinear);
    block.texture_width = width;
    block.texture_height = height;
    block.texture_x = static_cast<float>(x0);
    block.texture_y = static_cast<float>(y0);
    return block;
}

}  // namespace engine
