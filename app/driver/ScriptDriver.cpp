#include "app/driver/ScriptDriver.h"

#include <memory>
#include <string>

#include "app/driver/GameProcess.h"

namespace app {

namespace {

std::unique_ptr<GameProcess> start_game(const Options& options) {
    Options game = options;
    game.headless = true;
    return std::make_unique<GameProcess>(to_args(game));
}

}  // namespace

int run_script(const Options& options, std::istream& script, std::ostream& out) {
    Options current = options;
    auto game = start_game(current);
    std::string line;
    while (std::getline(script, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        line = line.substr(first);

        if (line == "restart") {
            // The device clock goes on from where the ended process left it.
            auto clock = game->ask("clock");
            if (clock && clock->kind == Reply::Kind::value && !clock->lines.empty()) {
                current.device_time = engine::DateTime::parse(clock->lines.front());
            }
            auto true_clock = game->ask("clock true");
            if (true_clock && true_clock->kind == Reply::Kind::value && !true_clock->lines.empty()) {
                current.true_time = engine::DateTime::parse(true_clock->lines.front());
            }
            game->kill();
            game = start_game(current);
            out << "ok" << std::endl;
            continue;
        }
        auto reply = game->ask(line);
        if (!reply) {
            out << "error: the game process ended" << std::endl;
            return 1;
        }
        for (const auto& l : reply->lines) out << l << '\n';
        out.flush();
        if (reply->kind == Reply::Kind::error) return 1;
        if (reply->kind == Reply::Kind::quit) {
            game->reap();
            return 0;
        }
    }
    return 0;
}

}  // namespace app
