#pragma once
// Plays the game in a desktop window until the player quits.
#include "app/Options.h"

namespace app {

int run_window(const Options& options);

}  // namespace app
