#include "app/WindowMode.h"

#include <iostream>

namespace app {

int run_window(const Options&) {
    std::cerr << "fenlowe: the window is not available in this build; use --headless\n";
    return 1;
}

}  // namespace app
