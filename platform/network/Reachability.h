#pragma once
// Whether the internet is reachable, as the device's connection state says; no
// request is sent to find out.
namespace platform {

class Reachability {
  public:
    virtual ~Reachability() = default;
    virtual bool online() const = 0;
};

}  // namespace platform
