#include "engine/sdl/ErrorBox.h"

#include <SDL.h>

#include <string>

namespace engine {

void show_error_box(std::string_view line) {
    // Without a display (headless, a dummy video driver) the dialog fails quietly; the line is printed
    // by the caller either way.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Fenlowe", std::string(line).c_str(), nullptr);
}

}  // namespace engine
