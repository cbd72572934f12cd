#pragma once
// A game process that answers driver commands: the script driver starts one,
// sends it each command and reads back its answer, so that "restart" can end
// it the hard way and start a fresh one on the same data folder.
//
// The wire between them: the driver writes one command line; the game answers
// with a line holding the answer's kind ("value", "error" or "quit") and line
// count, then those lines.
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/driver/Command.h"

namespace app {

class CommandRunner;

// A text's own line breaks as the two characters "\n", so that one answer
// line stays one line on the wire.
std::string escape_line_breaks(const std::string& line);

// The game side, first thing in the process: the system ends it the moment its driver goes, however
// the driver goes, so that a killed driver leaves no game running on. (A driver gone before this call
// has closed the command pipe, which ends serve_commands.)
void end_with_driver();

// The game side: answers commands from in until it ends or the game quits.
// Returns the process exit code.
int serve_commands(CommandRunner& runner, std::istream& in, std::ostream& out);

// The driver side.
class GameProcess {
  public:
    explicit GameProcess(std::vector<std::string> args);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool running() const { return pid_ > 0; }
    // Sends one command and waits for its answer; nullopt if the process died.
    std::optional<Reply> ask(const std::string& line);
    // Ends the process at once, as the system would.
    void kill();
    // Waits for a process that quit by itself.
    void reap();

  private:
    bool read_line(std::string& line);
    int pid_ = -1;
    int to_game_ = -1;
    int from_game_ = -1;
    std::string buffer_;
};

}  // namespace app
