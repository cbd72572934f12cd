#pragma once
// The number written by the first run of digits in an object's name ("place_3" is 3, "coin_12" is 12);
// none when the name has no digits. The walk's spots and drops carry their index this way.
#include <optional>
#include <string_view>

std::optional<int> name_number(std::string_view name);
