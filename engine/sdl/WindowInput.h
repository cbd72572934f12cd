#pragma once
// Turns SDL's input events into engine input: the mouse's left button and
// the first finger are the pointer, in canvas units; Escape (through the key
// itself) and the system back button are the back key; keys by name; typed
// text and the input method's composition; the wheel as scroll steps.
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/CanvasView.h"

namespace engine {

// The engine's name for a key ("Escape", "Space", "Return", "Left", "a", "7").
std::string key_name(SDL_Keycode key);

class WindowInput {
  public:
    // view: the canvas in the renderer's pixels; pixels_per_point: renderer
    // pixels per window coordinate (above 1 on high-density screens).
    std::vector<InputEvent> translate(const SDL_Event& event, const CanvasView& view, Vec2 pixels_per_point);

  private:
    std::optional<SDL_FingerID> finger_;
    Vec2 pointer_{};
};

}  // namespace engine
