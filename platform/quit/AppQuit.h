#pragma once
// Ends the app, as the player's own exit does.
namespace platform {

class AppQuit {
  public:
    virtual ~AppQuit() = default;
    virtual void quit() = 0;
};

}  // namespace platform
