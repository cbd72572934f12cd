#pragma once
// The game's desktop window: a resizable SDL window (portrait by default)
// that shows each frame's DrawList with the canvas fitted and letterboxed,
// and feeds the window's events to the engine.
#include <memory>
#include <string>

#include "engine/render/DrawList.h"

namespace engine {

class Engine;

// A rectangle in window coordinates (from the top left, down).
struct WindowArea {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowArea&) const = default;
};

struct WindowOptions {
    std::string title = "Fenlowe";
    int width = 540, height = 960;  // window coordinates
    bool vsync = true;
};

class WindowRenderer : public Renderer {
  public:
    // Throws std::runtime_error when no window can be opened.
    explicit WindowRenderer(WindowOptions options = {});
    ~WindowRenderer() override;

    void present(const DrawList& list) override;
    // The last frame, drawn again offscreen at the window's pixel size.
    bool save_png(const std::string& path, std::string& error) override;

    // Moves the pending window events into the engine: pointer, keys, text
    // and wheel to its input, the window's pixel size to its screen size,
    // minimising and restoring to its pause state. The system's text input
    // is on while the last frame had a focused field, with the input method's
    // candidates at that field. False once the window was closed.
    bool pump_events(Engine& engine);
    // Where the input method was last told the focused field stands.
    WindowArea text_entry_area() const;
    // Sleeps until an event arrives or the time runs out.
    void wait_for_events(int milliseconds);

    int pixel_width() const;
    int pixel_height() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
