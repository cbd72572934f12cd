#pragma once
// The platform seams the running game uses. In a window they are the local
// ones a desktop player expects. Headless, the seams a script needs to steer
// (ads, the video network, share sheet, sign-in, link opener, permissions,
// camera, consent) are fakes the driver scripts; notifications, files, the
// network switch and quitting stay local.
#include <memory>

#include "platform/FakeServices.h"
#include "platform/Services.h"

namespace engine {
class Engine;
}

namespace app {

class GamePlatform {
  public:
    GamePlatform(engine::Engine& engine, bool headless);
    ~GamePlatform();
    GamePlatform(const GamePlatform&) = delete;
    GamePlatform& operator=(const GamePlatform&) = delete;

    platform::Services& services() { return services_; }
    // The fakes of a headless run, for the driver; null in a window.
    platform::FakeServices* fakes() { return fakes_.get(); }
    platform::ReachabilitySwitch& network() { return *network_; }

  private:
    std::unique_ptr<platform::FakeServices> fakes_;
    platform::Services services_;
    platform::ReachabilitySwitch* network_ = nullptr;
    std::unique_ptr<platform::UseServices> installed_;
};

}  // namespace app
