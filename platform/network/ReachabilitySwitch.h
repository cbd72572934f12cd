#pragma once
// Reachability as a switch: the app starts it from its settings (a desktop is
// taken to be online), and the driver's online/offline commands and tests flip it.
#include "platform/network/Reachability.h"

namespace platform {

class ReachabilitySwitch : public Reachability {
  public:
    explicit ReachabilitySwitch(bool online = true) : online_(online) {}
    bool online() const override { return online_; }
    void set_online(bool online) { online_ = online; }

  private:
    bool online_;
};

}  // namespace platform
