// backend ARGS... (the operator's commands on the running game's service:
// post, notice, coupon, suspend, board, seed, rows, fail, delay, players, ...)
// and server-clock [set T | add SECONDS].
#include <sstream>

#include "app/GameHost.h"
#include "app/driver/CommandRunner.h"
#include "platform/backend/OperatorCommands.h"

namespace app {

namespace {

// Runs one operator command against the embedded service and turns its exit code and output
// streams into a reply. With value_reply set, the output lines become the answer; without it,
// success is a plain "ok".
Reply run_operator(GameHost& host, std::vector<std::string> args, bool value_reply) {
    backend::Service* service = host.backend().local_service();
    // No local service means the game plays on a separate backend server, which this process
    // cannot command directly.
    if (!service)
        return Reply::error("the backend is a server: run its commands with fenlowe-backend --server");
    std::ostringstream out, err;
    int code = backend::run_operator_command(*service, args, out, err);
    if (code != 0) return Reply::error(first_line(err.str(), "the backend refused"));
    if (!value_reply) return Reply::ok();
    Reply reply;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) reply.lines.push_back(line);
    // A command that succeeds silently still answers "ok" instead of no lines.
    if (reply.lines.empty()) reply.lines.push_back("ok");
    return reply;
}

}  // namespace

void add_backend_commands(CommandRunner& runner) {
    runner.add("backend", [&runner](const Command& c) {
        if (c.size() < 2) return Reply::error("backend takes an operator command");
        std::vector<std::string> args;
        // Starts at 1 to drop the word "backend" itself.
        for (size_t i = 1; i < c.size(); ++i) args.push_back(c.word(i));
        return run_operator(runner.host(), args, true);
    });
    runner.add("server-clock", [&runner](const Command& c) {
        std::vector<std::string> args{"server-clock"};
        for (size_t i = 1; i < c.size(); ++i) args.push_back(c.word(i));
        // Alone, the command reads the clock and returns its text. With words after it, as in
        // "server-clock add 60", it changes the clock and answers just "ok".
        return run_operator(runner.host(), args, c.size() == 1);
    });
}

}  // namespace app
