#pragma once
// Opens links with the desktop's opener (xdg-open). The link is passed as its
// own argument, never through a shell, and only links that pass
// is_openable_url leave the game.
#include <functional>
#include <string>
#include <vector>

#include "platform/url/UrlOpener.h"

namespace platform {

// Starts a program (argv[0], looked up in PATH) without waiting for it; false
// when it could not be started.
using ProgramLauncher = std::function<bool(const std::vector<std::string>& argv)>;

// The launcher the app uses: the child's output goes to /dev/null (so that it
// never mixes with the driver's replies) and the child is reaped when it ends.
bool launch_detached(const std::vector<std::string>& argv);

class LocalUrlOpener : public UrlOpener {
  public:
    explicit LocalUrlOpener(ProgramLauncher launcher = launch_detached) : launcher_(std::move(launcher)) {}
    bool open(std::string_view url) override;

  private:
    ProgramLauncher launcher_;
};

}  // namespace platform
