#pragma once
// Runs a driver script: one command a line (blank lines and lines starting
// with '#' skipped), one answer printed a line. Stops with exit code 1 after
// the first error and with 0 when the game quits by itself.
#include <istream>
#include <ostream>

#include "app/Options.h"

namespace app {

int run_script(const Options& options, std::istream& script, std::ostream& out);

}  // namespace app
