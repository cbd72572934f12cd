#pragma once
// A slow network between a game and its server, on loopback: a TCP proxy that holds each chunk it
// reads for `delay` before it passes it on, in each direction and in order (so a round trip takes twice
// the delay more). An end of the line on one side reaches the other side as late. Bounded like every
// stand-in of the rig (RigListener.h).
#include <chrono>

#include "RigListener.h"

namespace rig {

class LatencyProxy {
  public:
    // Throws std::invalid_argument for a target that is not a loopback address.
    LatencyProxy(const backend::Endpoint& target, std::chrono::milliseconds delay, const Bounds& bounds = {});

    // Where the game connects instead of the target.
    backend::Endpoint endpoint() const { return listener_.endpoint(); }

  private:
    tcp::endpoint target_;
    std::chrono::milliseconds delay_;
    RigListener listener_;
};

}  // namespace rig
