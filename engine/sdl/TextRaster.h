#pragma once
// Text made into textures: a text at a pixel size is laid out into lines,
// each piece drawn with its face, and the whole block kept as one texture of
// white glyphs (tinted when drawn). Blocks are cached by everything that
// shapes them and dropped once unused for a while.
#include <SDL.h>

#include <map>
#include <string>

#include "engine/render/TextMarkup.h"
#include "engine/sdl/FontLibrary.h"

namespace engine {

struct TextRequest {
    std::string text;
    Face face = Face::house;  // the text's own face
    FontStyle style;
    bool wrap = true;
    int wrap_width = 0;  // pixels
    float line_spacing = 1;
    int horizontal = 1;            // lines aligned 0 left, 1 centre, 2 right
    std::vector<ColorSpan> spans;  // letters drawn in their own colour
    auto operator<=>(const TextRequest&) const = default;
};

struct TextBlock {
    SDL_Texture* texture = nullptr;  // null for a text with nothing to draw
    // White glyphs, tinted by the text's colour; the coloured spans' glyphs, faded only by its alpha. Both
    // are the same size and place; either may be null.
    SDL_Texture* spans_texture = nullptr;
    int texture_width = 0, texture_height = 0;
    float box_width = 0, box_height = 0;  // the lines' box, pixels
    float texture_x = 0, texture_y = 0;   // texture's top left from the box's top left
    // Where a caret after the last letter stands: its left edge and its line's top from the box's top
    // left, and the line's height.
    float caret_x = 0, caret_y = 0, caret_height = 0;
};

// What a text's layout takes up, in pixels, whether some face has each of its letters (a letter no
// face has draws as an empty box) and whether its lines keep its words whole.
struct TextMeasure {
    float box_width = 0, box_height = 0;
    bool every_letter_drawn = true;
    bool every_word_whole = true;  // no line breaks inside a word (see LaidLine::breaks_word)
};
TextMeasure measure_text(FontLibrary& fonts, const TextRequest& request);

class TextRaster {
  public:
    TextRaster(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    const TextBlock& block(const TextRequest& request);
    // Drops blocks not used during the last `age` sweeps.
    void sweep(int age);

  private:
    TextBlock make_block(const TextRequest& request);

    struct Entry {
        TextBlock block;
        int last_used = 0;
    };
    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::map<TextRequest, Entry> blocks_;
    int sweeps_ = 0;
};

}  // namespace engine
