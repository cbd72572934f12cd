#pragma once
// Where a line of text may be broken. Lines break after spaces; Thai, which
// is written without spaces between words, breaks between its words as
// ICU's dictionary finds them. A word too long for any line is cut between
// characters (whole clusters, so no mark is parted from its letter).
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// Byte offsets, ascending, where a new line may begin (never 0 nor the end).
std::vector<size_t> line_break_opportunities(std::string_view utf8);

// Byte offsets of the boundaries between user-perceived characters,
// ascending, from 0 to the end inclusive.
std::vector<size_t> character_boundaries(std::string_view utf8);

}  // namespace engine
