#pragma once
// SDL_ttf draws a string with one font and has no fallback, so a text that
// mixes scripts is cut into runs, each drawn with a face that has its
// letters: kanji with the Japanese face, Thai with the Thai face, the rest
// with the text's own face when it has them. Marks stay with the letter they
// sit on, and spaces and punctuation stay in the run they follow.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

enum class Face { house, japanese, thai };
inline constexpr int face_count = 3;

struct FaceRun {
    size_t begin = 0, end = 0;  // bytes of the UTF-8 text
    Face face = Face::house;
    bool operator==(const FaceRun&) const = default;
};

// covers(face, code_point): whether that face has a glyph for it.
using FaceCoverage = std::function<bool(Face, char32_t)>;

std::vector<FaceRun> split_into_face_runs(std::string_view utf8, Face primary, const FaceCoverage& covers);

}  // namespace engine
