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
    // A headless run plays the house's own ads from here on, as a window does (the banner strip and
    // the full-screen ads drawn, each in its real seconds), so that its screenshots show them; the fake
    // stays, unused. Asked before the ads start (once the consent is answered), so that the game makes
    // its banner and loads its ads on them.
    void use_house_ads();

  private:
    std::unique_ptr<platform::FakeServices> fakes_;
    platform::Services services_;
    // The local ads a headless run keeps aside, or the fake once they took its place.
    std::unique_ptr<platform::Ads> other_ads_;
    platform::ReachabilitySwitch* network_ = nullptr;
    std::unique_ptr<platform::UseServices> installed_;
};

}  // namespace app
