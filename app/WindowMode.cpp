#include "app/WindowMode.h"

#include <ctime>
#include <exception>
#include <iostream>

#include "app/GameHost.h"
#include "engine/audio/AudioSystem.h"
#include "engine/files/DatabaseRecovery.h"
#include "engine/sdl/ErrorBox.h"
#include "engine/sdl/SdlAudioBackEnd.h"
#include "engine/sdl/WindowLoop.h"
#include "engine/sdl/WindowRenderer.h"

namespace app {

namespace {

// The one place the game reads the operating system's clock: the device time
// at start, from which the engine's clock then runs.
void start_at_local_time(Options& options, int& utc_offset_minutes) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    utc_offset_minutes = static_cast<int>(local.tm_gmtoff / 60);
    if (!options.device_time) {
        options.device_time = engine::DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                               local.tm_hour,        local.tm_min,     local.tm_sec};
    }
}

}  // namespace

int run_window(const Options& given) {
    Options options = given;
    try {
        engine::WindowRenderer window;
        int utc_offset = 0;
        start_at_local_time(options, utc_offset);
        options.utc_offset_minutes = utc_offset;
        options.screen_width = window.pixel_width();
        options.screen_height = window.pixel_height();
        GameHost host(options);
        if (auto sound = engine::SdlAudioBackEnd::open()) engine::audio().set_back_end(std::move(sound));
        engine::run_window_loop(host.engine(), window);
        return 0;
    } catch (const engine::DatabaseRecoveryError& e) {
        // A data file the game could neither open nor replace: the line names it.
        std::cerr << "fenlowe: " << e.what() << "\n";
        engine::show_error_box(e.what());
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "fenlowe: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace app
