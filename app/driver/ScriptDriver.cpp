/*
 * Feeds script steps to a game process one at a time and checks each reply before going on.
 * check_script knows the game through its ask callback alone. run_script supplies that callback:
 * it carries out restart itself, by killing the process and starting another, and passes other
 * commands through. The callback holds game and current by reference, so clock values saved at one
 * restart shape the options of the process started next.
 */
#include "app/driver/ScriptDriver.h"

#include <memory>

#include "app/driver/FileDamage.h"
#include "app/driver/GameProcess.h"
#include "app/driver/ScriptReader.h"

namespace app {

namespace {

std::unique_ptr<GameProcess> start_game(const Options& options) {
    Options game = options;
    game.headless = true;
    return std::make_unique<GameProcess>(to_args(game));
}

int fail(std::ostream& out, const ScriptStep& step, const std::string& why) {
    out << "error: line " << step.line << ": " << step.command << ": " << why << std::endl;
    return 1;
}

}  // namespace

int check_script(std::istream& script, std::ostream& out, const AskGame& ask) {
    ScriptReader reader(script);
    while (auto step = reader.next()) {
        if (!step->malformed.empty()) return fail(out, *step, step->malformed);
        auto reply = ask(step->command);
        if (!reply) return fail(out, *step, "the game process ended");
        if (auto why = mismatch(step->expectation, *reply)) return fail(out, *step, *why);
        for (const auto& line : reply->lines) out << line << '\n';
        // '\n' alone may leave the answer in the buffer while the reader waits for the next typed
        // line.
        out.flush();
        if (reply->kind == Reply::Kind::quit) {
            // Blank lines and # lines after the quit still pass, since next() skips them.
            if (auto after = reader.next()) return fail(out, *after, "not run, the game has quit");
            return 0;
        }
    }
    return 0;
}

int run_script(const Options& options, std::istream& script, std::ostream& out) {
    Options current = options;
    auto game = start_game(current);
    return check_script(script, out, [&](const std::string& command) -> std::optional<Reply> {
        if (command == "restart" || command.starts_with("restart ")) {
            // The device clock goes on from where the ended process left it.
            auto clock = game->ask("clock");
            // Without a usable answer, device_time keeps the value from the start or the last
            // restart.
            if (clock && clock->kind == Reply::Kind::value && !clock->lines.empty()) {
                current.device_time = engine::DateTime::parse(clock->lines.front());
            }
            auto true_clock = game->ask("clock true");
            if (true_clock && true_clock->kind == Reply::Kind::value && !true_clock->lines.empty()) {
                current.true_time = engine::DateTime::parse(true_clock->lines.front());
            }
            // Both clocks are read before this, while the old process can still answer.
            game->kill();
            // A damage named after the command is done while no game runs.
            std::optional<std::string> refused;
            // The 8 characters of "restart " are cut off: "restart abc" hands over "abc".
            if (command != "restart") refused = damage_file(current.data_dir, command.substr(8));
            // The game starts again even after a refused damage, so a script that expects the
            // error can go on.
            game = start_game(current);
            if (refused) return Reply::error(*refused);
            return Reply::ok();
        }
        auto reply = game->ask(command);
        if (reply && reply->kind == Reply::Kind::quit) game->reap();
        return reply;
    });
}

}  // namespace app
