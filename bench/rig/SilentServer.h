#pragma once
// A server that is there and never answers: it takes every line (within the rig's bounds,
// RigListener.h) and reads and drops whatever comes, so the game's side finds an open, silent line.
#include "RigListener.h"

namespace rig {

class SilentServer {
  public:
    explicit SilentServer(const Bounds& bounds = {});
    backend::Endpoint endpoint() const { return listener_.endpoint(); }

  private:
    RigListener listener_;
};

}  // namespace rig
