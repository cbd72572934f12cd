#pragma once
// The running game: the engine with the game's scenes and services set up from
// the command-line options. The window, the headless runner and the script
// driver all drive one of these.
#include <memory>

#include "app/Options.h"
#include "engine/Engine.h"

namespace app {

class GameHost {
public:
    explicit GameHost(const Options& options);
    ~GameHost();

    engine::Engine& engine() { return *engine_; }
    const Options& options() const { return options_; }

    // The app went to the background for that many seconds of device time and came back.
    void spend_time_in_background(long long seconds);

private:
    Options options_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace app
