/*
 * Parsing rests on std::from_chars, which reports overflow as an error and takes neither leading
 * spaces nor a "+".
 */
#include "engine/core/WholeNumber.h"

#include <charconv>
#include <system_error>

namespace engine {

std::optional<int64_t> parse_whole_number(std::string_view text, int64_t min, int64_t max) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // stop != end turns away trailing text: "12x" parses as 12 but stops before the x.
    if (text.empty() || error != std::errc() || stop != end || value < min || value > max)
        return std::nullopt;
    return value;
}

}  // namespace engine
