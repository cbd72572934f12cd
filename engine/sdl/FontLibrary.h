#pragma once
// The faces text is drawn with, found through fontconfig when the library
// is made (never copied into the game): the house face, a Japanese face with
// kanji, and a Thai face. Fonts are opened per pixel size and style on first
// use and kept until they go unused for a while.
#include <SDL_ttf.h>

#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/sdl/FaceRuns.h"

namespace engine {

struct FontStyle {
    int pixel_size = 0;
    bool bold = false, italic = false;
    auto operator<=>(const FontStyle&) const = default;
};

class FontLibrary {
  public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when no file for the face could be found or opened.
    TTF_Font* font(Face face, FontStyle style);
    bool has_glyph(Face face, char32_t code_point);
    // Closes fonts not used during the last `age` sweeps.
    void sweep(int age);

  private:
    struct FaceFile {
        std::string path;
        int index = 0;
        bool bold = false;  // the file is a bold cut
    };
    struct OpenFont {
        TTF_Font* font = nullptr;
        int last_used = 0;
    };
    std::optional<FaceFile> face_file(Face face, bool bold) const;

    std::array<std::array<std::optional<FaceFile>, 2>, face_count> files_;
    std::map<std::pair<Face, FontStyle>, OpenFont> open_;
    int sweeps_ = 0;
    bool ttf_ready_ = false;
};

}  // namespace engine
