// Stored lists: any text splits into pieces, every piece reads as a number or 0, and a list written
// back reads the same.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/list_text.h"

// Reads every piece both as a whole number and as a float, then checks three round trips of
// differing strictness.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<int> whole;
    std::vector<float> decimal;
    std::vector<std::string> pieces;
    for (std::string_view piece : list_text::split(text)) {
        whole.push_back(list_text::parse_int(piece));
        const float value = list_text::parse_float(piece);
        if (!std::isfinite(value)) std::abort();
        decimal.push_back(value);
        pieces.emplace_back(piece);
    }
    const std::string pieces_text = list_text::join(pieces);
    // Compares the number of pieces, not their contents.
    if (list_text::split(pieces_text).size() != pieces.size()) std::abort();
    std::vector<int> read_back;
    // Held in a variable so the text outlives the loop over string_view pieces.
    const std::string whole_text = list_text::join(whole);
    for (std::string_view piece : list_text::split(whole_text))
        read_back.push_back(list_text::parse_int(piece));
    // Whole numbers must come back exactly, in order and number.
    if (read_back != whole) std::abort();
    // Floats are formatted and read again with the result dropped, so a changed value is not a
    // failure here.
    for (float value : decimal) (void)list_text::parse_float(list_text::format_float(value));
    return 0;
}
