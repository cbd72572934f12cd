#pragma once
// The running game: the engine with the game's scenes and services set up from
// the command-line options. The window, the headless runner and the script
// driver all drive one of these.
#include <memory>

#include "app/GamePlatform.h"
#include "app/Options.h"
#include "engine/Engine.h"
#include "platform/backend/Backend.h"

namespace app {

class GameHost {
  public:
    explicit GameHost(const Options& options);
    ~GameHost();

    engine::Engine& engine() { return *engine_; }
    backend::Backend& backend() { return *backend_; }
    GamePlatform& platform() { return *platform_; }
    // UTC now on the clock that no player setting moves: the start moment plus
    // the device's monotonic time. The backend's own clock runs from it.
    engine::DateTime true_utc() const;
    const Options& options() const { return options_; }

    // The app went to the background for that many seconds of device time and came back.
    void spend_time_in_background(long long seconds);

  private:
    struct ServerClockSource : backend::Clock {
        const GameHost& host;
        explicit ServerClockSource(const GameHost& h) : host(h) {}
        int64_t now_utc_seconds() const override { return host.true_utc().to_epoch_seconds(); }
    };

    Options options_;
    std::unique_ptr<engine::Engine> engine_;
    int64_t true_start_utc_ = 0;
    ServerClockSource server_clock_{*this};
    std::unique_ptr<backend::Backend> backend_;
    std::unique_ptr<GamePlatform> platform_;
};

}  // namespace app
