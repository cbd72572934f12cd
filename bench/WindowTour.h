#pragma once
// The window as a player has it, each run in a fresh process (the bench program started again with
// --window-child), so that nothing is warm and the resident memory is the window's alone: under an X
// server (Xvfb, started by the bench for the run) and with SDL's dummy video driver, each beside a
// bare SDL2 window in the same run.
#include <string>

namespace bench {

// An X server of the bench's own (Xvfb on a display no other server holds), stopped when this goes;
// empty when Xvfb cannot be started.
class XvfbDisplay {
  public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;
    const std::string& display() const { return display_; }  // ":N", or empty

  private:
    int pid_ = -1;
    std::string display_;
};

// What one window run measured.
struct WindowFigures {
    double first_frame_ms = 0;  // start to the first drawn frame
    double worst_frame_ms = 0;  // the slowest frame after it
    int slow_frames = 0;        // frames over 20 ms
    int frames = 0;
    double resident_mb = 0;  // at the end
    std::string worst_where;
};

// The kinds of run: "bare" (an SDL2 window clearing and presenting), "start" (the game from its boot
// to the home room) and "tour" (the room, the shop, the walk and every mini-game, played a while each).
// Runs one in a new process on the display (empty: the dummy driver); false when it failed.
bool run_window_child(const std::string& kind, const std::string& display, const std::string& data_folder,
                      WindowFigures& figures);
// The child's side: runs the kind and prints its figures; what main does with --window-child.
int window_child_main(const std::string& kind, const std::string& data_folder);

// The machine's load average over the last minute, printed beside the figures.
double load_average();

}  // namespace bench
