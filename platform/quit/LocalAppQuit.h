#pragma once
// Quitting on a desktop: asks the engine to stop; the window loop or the
// driver then ends the process cleanly after the current frame.
#include "engine/Engine.h"
#include "platform/quit/AppQuit.h"

namespace platform {

class LocalAppQuit : public AppQuit {
  public:
    explicit LocalAppQuit(engine::Engine& engine) : engine_(engine) {}
    void quit() override { engine_.quit(); }

  private:
    engine::Engine& engine_;
};

}  // namespace platform
