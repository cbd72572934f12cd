// fenlowe: the game in a window by default; headless with --headless, driven
// by a script with --script.
#include <fstream>
#include <iostream>
#include <optional>

#include "app/GameHost.h"
#include "app/Options.h"
#include "app/WindowMode.h"
#include "app/driver/CommandRunner.h"
#include "app/driver/GameProcess.h"
#include "app/driver/ScriptDriver.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::parse_options(args, error);
    if (!options) {
        std::cerr << "fenlowe: " << error << " (fenlowe --help lists the options)\n";
        return 2;
    }
    if (options->show_help) {
        std::cout << app::usage();
        return 0;
    }
    if (options->serve) {
        // A game process answering a script driver's commands on standard input. A game that can't
        // start says why in one line rather than ending on an uncaught exception.
        app::end_with_driver();
        std::optional<app::GameHost> host;
        try {
            host.emplace(*options);
        } catch (const std::exception& e) {
            std::cerr << "fenlowe: " << e.what() << "\n";
            return 1;
        }
        app::CommandRunner runner(*host);
        return app::serve_commands(runner, std::cin, std::cout);
    }
    if (options->headless && !options->script) options->script = "-";
    if (options->script) {
        if (*options->script == "-") return app::run_script(*options, std::cin, std::cout);
        std::ifstream file(*options->script);
        if (!file) {
            std::cerr << "fenlowe: cannot read " << *options->script << "\n";
            return 2;
        }
        return app::run_script(*options, file, std::cout);
    }
    return app::run_window(*options);
}
