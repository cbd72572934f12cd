#pragma once
// Runs driver commands against a running game, one line at a time.
// Each command family registers its handlers; a handler answers with a value,
// "ok", an error, or that the game quit.
#include <functional>
#include <map>
#include <string>

#include "app/driver/Command.h"

namespace engine {
class Engine;
}

namespace app {

class GameHost;

class CommandRunner {
  public:
    using Handler = std::function<Reply(const Command&)>;

    explicit CommandRunner(GameHost& host);

    void add(std::string name, Handler handler) { handlers_[std::move(name)] = std::move(handler); }
    // Runs one line. Faults that game code raised meanwhile turn the answer
    // into an error; a quit requested meanwhile turns it into "quit".
    Reply run(const std::string& line);

    GameHost& host() { return host_; }

  private:
    GameHost& host_;
    std::map<std::string, Handler> handlers_;
};

// The command families.
void add_frame_commands(CommandRunner& runner);
void add_object_commands(CommandRunner& runner);
void add_input_commands(CommandRunner& runner);
void add_clock_commands(CommandRunner& runner);
void add_app_commands(CommandRunner& runner);
void add_pref_commands(CommandRunner& runner);
void add_backend_commands(CommandRunner& runner);
void add_platform_commands(CommandRunner& runner);

}  // namespace app
