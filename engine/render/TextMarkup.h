#pragma once
// Colour markup in a text: `<color=#rrggbb>` or `<color=#rrggbbaa>` up to its `</color>` draws those
// letters in that colour instead of the text's own (spans nest; the innermost wins, and the text's own
// alpha still fades them). The tags themselves are not drawn. Anything else in angle brackets is drawn
// as written, and so is a whole text whose colour tags do not pair up.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ColorSpan {
    size_t begin = 0, end = 0;  // bytes of the plain text
    uint32_t rgba = 0;          // 0xRRGGBBAA
    auto operator<=>(const ColorSpan&) const = default;
};

struct MarkedText {
    std::string plain;
    std::vector<ColorSpan> spans;  // in the order of their letters, none empty, none overlapping
};

MarkedText parse_markup(std::string_view text);

}  // namespace engine
