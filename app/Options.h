#pragma once
// The command line of the fenlowe executable.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "platform/backend/net/Endpoint.h"

namespace app {

struct Options {
    bool headless = false;
    std::optional<std::string> script;  // a file, or "-" for standard input
    bool serve = false;                 // internal: a game process answering a script driver
    std::filesystem::path data_dir;
    uint64_t seed = 1;
    std::optional<engine::DateTime> device_time;
    // Where the backend's clock starts on a new data folder (UTC); headless, the device's time without
    // it. The device clock never moves it afterwards.
    std::optional<engine::DateTime> server_time;
    int utc_offset_minutes = 0;  // the device's zone; headless runs keep UTC
    // The screen in pixels: the window's size in a window, the reference canvas headless.
    int screen_width = 1080, screen_height = 1920;
    // Internal, set by the script driver on restart: the UTC moment the
    // backend's clock goes on from, unmoved by changes to the device clock.
    std::optional<engine::DateTime> true_time;
    // The backend server to play on; none: the service embedded in the game, on the data folder.
    std::optional<backend::Endpoint> backend;
    std::string language;     // empty: the system's
    std::string first_scene;  // empty: the boot; a developer's way to open one scene directly
    bool show_help = false;
};

// Parses argv; on a bad or unknown option returns nullopt and sets error to
// one line saying why.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error);
std::string usage();
// The default data folder: fenlowe under $XDG_DATA_HOME (or ~/.local/share).
std::filesystem::path default_data_dir();
// The same options as command-line words, for starting a game process.
std::vector<std::string> to_args(const Options& options);

}  // namespace app
