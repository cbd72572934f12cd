#pragma once
// A start-up failure the game can't get past, shown to the player in a small system dialog as well as on
// standard error, so that a window that never opened still says why.
#include <string_view>

namespace engine {

void show_error_box(std::string_view line);

}  // namespace engine
