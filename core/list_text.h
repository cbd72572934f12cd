#pragma once
// The text form of the profile's lists: every element is written as its text followed by ",", so a list
// of n elements holds n commas and ends with one; nothing else is added. Numbers are written and read
// the same way whatever the device's language: whole numbers in decimal, floats in the general form
// with a decimal point and at most 7 significant digits, bools as "True" and "False".
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace list_text {

std::string format_float(float value);

// A number piece that isn't one (or a float that isn't finite) reads as 0, like a missing piece.
int parse_int(std::string_view piece);
float parse_float(std::string_view piece);

std::string join(std::span<const std::string> elements);
std::string join(std::span<const int> elements);
std::string join(std::span<const float> elements);
std::string join(std::span<const bool> elements);

// The element pieces of a stored text: the text split at every ",", empty pieces kept, without what
// follows the last comma (empty in a text this program wrote). "" holds no pieces.
std::vector<std::string_view> split(std::string_view text);

}  // namespace list_text
